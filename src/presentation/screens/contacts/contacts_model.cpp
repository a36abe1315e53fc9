/*
 * Turns the stored contacts text into typed records and back while keeping what it cannot
 * interpret. ContactList::decode pairs each array element with the record ContactsModel::fromJson
 * makes of it, with Reader doing the type checks. Edits then work on both halves of the pair:
 * replace updates the JSON key by key through toJson, and encode writes out only the JSON halves.
 * Indexes are positions in the stored array, so a removal shifts those after it.
 */
#include "presentation/screens/contacts/contacts_model.h"

#include <array>

namespace {

// replace() walks these, so a key that toJson() writes but this list lacks would never reach an
// element already stored.
const std::array<const char*, 11> Keys = {"name",         "image",    "username", "address",           "isInternal",
                                          "addressCurrencyImage", "coin", "currency", "status",
                                          "selectedAssetType",    "tokenNetwork"};

Json textOrNull(const std::optional<QString>& text) {
  return text ? Json(text->toStdString()) : Json(nullptr);
}

// A key read from a stored element: nullopt when it has another type than the record's.
struct Reader {
  const Json& json;

  // An explicit null counts as absent, so both fail a required text and give an optional one its
  // default.
  const Json* find(const char* key) const {
    const auto it = json.find(key);
    return it == json.end() || it->is_null() ? nullptr : &*it;
  }
  std::optional<QString> requiredText(const char* key) const {
    const Json* value = find(key);
    if (!value || !value->is_string())
      return std::nullopt;
    return QString::fromStdString(value->get<std::string>());
  }
  // Absent or null gives `absent`; another type than text gives nullopt.
  std::optional<std::optional<QString>> optionalText(const char* key, std::optional<QString> absent) const {
    // The outer optional says whether the key is acceptable, the inner one whether there is a
    // text: a missing username gives a filled outer and an empty inner, the number 5 an empty
    // outer.
    const Json* value = find(key);
    if (!value)
      return std::optional<std::optional<QString>>(absent);
    if (!value->is_string())
      return std::nullopt;
    return std::optional<QString>(QString::fromStdString(value->get<std::string>()));
  }
};

} // namespace

Json ContactsModel::toJson() const {
  Json json = Json::object();
  json["name"] = name.toStdString();
  json["image"] = image.toStdString();
  json["username"] = textOrNull(username);
  json["address"] = textOrNull(address);
  json["isInternal"] = isInternal;
  json["addressCurrencyImage"] = addressCurrencyImage.toStdString();
  json["coin"] = coin.toStdString();
  json["currency"] = currency.toStdString();
  json["status"] = textOrNull(status);
  json["selectedAssetType"] = selectedAssetType.toStdString();
  json["tokenNetwork"] = tokenNetwork.toStdString();
  return json;
}

std::optional<ContactsModel> ContactsModel::fromJson(const Json& json) {
  if (!json.is_object())
    return std::nullopt;
  const Reader in{json};
  const auto name = in.requiredText("name");
  const auto image = in.requiredText("image");
  const auto currencyImage = in.requiredText("addressCurrencyImage");
  const auto coin = in.requiredText("coin");
  const auto currency = in.requiredText("currency");
  const auto username = in.optionalText("username", std::nullopt);
  const auto address = in.optionalText("address", std::nullopt);
  const auto status = in.optionalText("status", std::nullopt);
  const auto assetType = in.optionalText("selectedAssetType", QStringLiteral("coin"));
  const auto tokenNetwork = in.optionalText("tokenNetwork", QString());
  const Json* internal = in.find("isInternal");
  // One key of the wrong type makes the whole record unreadable; a missing or null isInternal is
  // accepted and reads as false.
  if (!name || !image || !currencyImage || !coin || !currency || !username || !address || !status || !assetType ||
      !tokenNetwork || (internal && !internal->is_boolean()))
    return std::nullopt;
  ContactsModel contact;
  contact.name = *name;
  contact.image = *image;
  contact.username = *username;
  contact.address = *address;
  contact.isInternal = internal && internal->get<bool>();
  contact.addressCurrencyImage = *currencyImage;
  contact.coin = *coin;
  contact.currency = *currency;
  contact.status = *status;
  contact.selectedAssetType = **assetType;
  contact.tokenNetwork = **tokenNetwork;
  return contact;
}

std::optional<ContactList> ContactList::decode(const std::optional<QString>& value) {
  ContactList list;
  if (!value || value->trimmed().isEmpty())
    return list;
  // With exceptions turned off, broken JSON comes back as a discarded value, which is not an array
  // and so ends in nullopt too.
  const Json parsed = Json::parse(value->toStdString(), nullptr, false);
  if (!parsed.is_array())
    return std::nullopt;
  for (const Json& element : parsed)
    list.entries_.append({element, ContactsModel::fromJson(element)});
  return list;
}

QString ContactList::encode() const {
  std::string text = "[";
  for (qsizetype i = 0; i < entries_.size(); ++i) {
    if (i > 0)
      text += ", ";
    // Texts are kept as UTF-8; a broken sequence in an element is replaced, never a reason
    // to lose the list.
    text += entries_[i].stored.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  text += "]";
  return QString::fromStdString(text);
}

void ContactList::replace(qsizetype index, const ContactsModel& contact) {
  StoredContact& entry = entries_[index];
  // For an element that never gave a record, the empty object makes all eleven keys count as
  // changed. Otherwise a default filled in at reading is equal on both sides: an element without
  // selectedAssetType reads as "coin" and stays without the key while the new value is "coin" as
  // well.
  const Json before = entry.contact ? entry.contact->toJson() : Json::object();
  const Json after = contact.toJson();
  // Only what changed is written, so a key the element never had is not added for nothing.
  for (const char* key : Keys) {
    if (!before.contains(key) || before[key] != after[key])
      entry.stored[key] = after[key];
  }
  entry.contact = contact;
}

// Compares the stored JSON, so a difference in a key outside the record also makes it another
// element. The hint comes first because equal elements can occur twice; with hint 2 and element 0
// since removed, slot 2 no longer matches and the scan finds 1.
qsizetype ContactList::find(const StoredContact& chosen, qsizetype hint) const {
  if (hint >= 0 && hint < entries_.size() && entries_[hint].stored == chosen.stored)
    return hint;
  for (qsizetype i = 0; i < entries_.size(); ++i) {
    if (entries_[i].stored == chosen.stored)
      return i;
  }
  return -1;
}

bool ContactList::hasName(const QString& name, qsizetype except) const {
  const QString wanted = name.trimmed();
  for (qsizetype i = 0; i < entries_.size(); ++i) {
    const auto& contact = entries_[i].contact;
    if (i != except && contact && contact->name.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}
