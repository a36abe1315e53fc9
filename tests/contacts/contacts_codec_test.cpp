// The stored contact list: read record by record, written back without losing what this
// client does not understand, and built with the JSON library whatever the names hold.

#include "presentation/screens/contacts/contact_list_model.h"
#include "presentation/screens/contacts/contacts_model.h"

#include <gtest/gtest.h>

namespace {

// An external token contact. Its status is present but empty and is written as "", while the
// username left unset is written as null; the expected text in the next test depends on that
// difference.
ContactsModel tokenContact() {
  ContactsModel c;
  c.name = "Ann Lee";
  c.address = "0x52908400098527886E0F7030069857D2E4169EE7";
  c.addressCurrencyImage = "https://icons.example/usdt.png";
  c.coin = "usdt";
  c.currency = "Tether";
  c.status = QString();
  c.selectedAssetType = "token";
  c.tokenNetwork = "ethereum";
  return c;
}

TEST(ContactsCodec, WritesTheElevenKeysInTheirOrderJoinedByACommaAndABlank) {
  ContactList list;
  list.append(tokenContact());
  ContactsModel bob;
  bob.name = "Bob";
  bob.username = "bobby";
  bob.address = QString();
  bob.isInternal = true;
  bob.selectedAssetType.clear();
  bob.status = QString();
  list.append(bob);
  EXPECT_EQ(list.encode().toStdString(),
            R"([{"name":"Ann Lee","image":"","username":null,"address":"0x52908400098527886E0F7030069857D2E4169EE7",)"
            R"("isInternal":false,"addressCurrencyImage":"https://icons.example/usdt.png","coin":"usdt",)"
            R"("currency":"Tether","status":"","selectedAssetType":"token","tokenNetwork":"ethereum"}, )"
            R"({"name":"Bob","image":"","username":"bobby","address":"","isInternal":true,)"
            R"("addressCurrencyImage":"","coin":"","currency":"","status":"","selectedAssetType":"",)"
            R"("tokenNetwork":""}])");
}

// Covers four elements: a contact with unknown keys, an object lacking the currency keys, a bare
// number, and an older record without the optional keys. Unreadable elements keep their place in
// entries() with an empty contact, so indexes match positions in the stored text.
TEST(ContactsCodec, KeepsUnknownKeysAndUnreadableElementsAsTheyWere) {
  const QString stored =
      R"([{"name":"Ann","nickname":"A","image":"","username":null,"address":"0xabc","isInternal":false,)"
      R"("addressCurrencyImage":"","coin":"eth","currency":"Ethereum","status":null,"selectedAssetType":"coin",)"
      R"("tokenNetwork":"","pinned":true}, {"name":"No coin","image":""}, 42, {"name":"Old","image":"",)"
      R"("addressCurrencyImage":"","coin":"btc","currency":"Bitcoin"}])";
  const std::optional<ContactList> list = ContactList::decode(stored);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->entries().size(), 4);
  EXPECT_TRUE(list->entries()[0].contact);
  EXPECT_FALSE(list->entries()[1].contact);
  EXPECT_FALSE(list->entries()[2].contact);
  ASSERT_TRUE(list->entries()[3].contact); // absent optional keys read as their defaults
  EXPECT_EQ(list->entries()[3].contact->selectedAssetType, "coin");
  EXPECT_FALSE(list->entries()[3].contact->isInternal);
  // An untouched list gives back the identical text: "nickname" and "pinned" keep their places,
  // and the old record does not gain the keys it lacked.
  EXPECT_EQ(list->encode(), stored);

  // A change writes only what changed, where it was; the rest stays as it came.
  ContactList changed = *list;
  ContactsModel renamed = *changed.entries()[0].contact;
  renamed.name = "Ann Lee";
  changed.replace(0, renamed);
  // The index counts the unreadable elements too: "Old" is the second readable contact but entry
  // 3.
  changed.remove(3);
  // The expected text is the stored one with two edits: the name swapped in place, and the last
  // record cut together with the comma and blank before it.
  EXPECT_EQ(changed.encode(),
            QString(stored).replace(R"("name":"Ann",)", R"("name":"Ann Lee",)")
                .replace(R"(, {"name":"Old","image":"","addressCurrencyImage":"","coin":"btc","currency":"Bitcoin"})", ""));
}

// These names would break a list glued together from strings. The last one, for instance, closes
// its own record and opens a second, so an unescaped write would read back as two entries instead
// of one.
TEST(ContactsCodec, HostileNamesRoundTripAsOneRecord) {
  const QStringList names = {R"(Ann", "isInternal": true, "x": ")", R"(back\slash\)", "😀 family 👨‍👩‍👧",
                             "محمد علي", "tab\tnew\nline", R"(}, {"name": "injected)"};
  for (const QString& name : names) {
    ContactList list;
    ContactsModel c = tokenContact();
    c.name = name;
    list.append(c);
    const std::optional<ContactList> read = ContactList::decode(list.encode());
    ASSERT_TRUE(read) << name.toStdString();
    ASSERT_EQ(read->entries().size(), 1) << name.toStdString();
    ASSERT_TRUE(read->entries()[0].contact);
    EXPECT_EQ(*read->entries()[0].contact, c) << name.toStdString();
  }
}

// Decoding separates "nothing saved yet" from "saved but unreadable". A missing, empty or blank
// value and "[]" give an empty list; other JSON, broken text and even "null" give no list, so a
// caller can tell that it must not write over them.
TEST(ContactsCodec, AValueThatIsNotAListCannotBeRead) {
  for (const char* value : {"{}", "not json", R"("text")", "[1, 2", "null"})
    EXPECT_FALSE(ContactList::decode(QString(value))) << value;
  for (const std::optional<QString>& empty : {std::optional<QString>(), std::optional<QString>(""),
                                               std::optional<QString>("  "), std::optional<QString>("[]")}) {
    const auto list = ContactList::decode(empty);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->entries().isEmpty());
  }
}

// An optional key may be absent or null, but a wrong type in it refuses the whole record:
// isInternal null reads, "yes" does not. The name is required, so null is refused there.
TEST(ContactsCodec, ARecordOfTheWrongShapeDoesNotRead) {
  const char* const base = R"("image":"","addressCurrencyImage":"","coin":"","currency":"")";
  struct Case {
    const char* json;
    bool reads;
  };
  const Case cases[] = {
      {R"({"name":"A",)" "%1" "}", true},
      {R"({"name":"A","isInternal":"yes",)" "%1" "}", false},
      {R"({"name":"A","isInternal":null,)" "%1" "}", true},
      {R"({"name":"A","username":7,)" "%1" "}", false},
      {R"({"name":"A","username":null,"address":null,"status":null,)" "%1" "}", true},
      {R"({"name":null,)" "%1" "}", false},
      {R"({"name":"A","selectedAssetType":false,)" "%1" "}", false},
  };
  for (const Case& c : cases) {
    // The remaining required keys go in at %1, so the outcome of a case depends on the keys
    // spelled out in it.
    const QString json = QString::fromUtf8(c.json).arg(QString::fromUtf8(base));
    EXPECT_EQ(ContactsModel::fromJson(Json::parse(json.toStdString())).has_value(), c.reads) << json.toStdString();
  }
}

// find() takes a record and the index where it was last seen. The hint settles which of two
// identical records is meant; if the record there differs, the content is searched for, and -1
// means that it is gone.
TEST(ContactsCodec, FindsTheChosenRecordEvenWhenNamesRepeatOrItMoved) {
  ContactList list;
  ContactsModel a = tokenContact();
  a.name = "Ann";
  ContactsModel b = a;
  b.address = "0xother";
  list.append(a);
  list.append(b);
  list.append(a); // an exact twin of the first
  // A copy, since it has to outlive the removal of that entry below.
  const StoredContact second = list.entries()[1];
  EXPECT_EQ(list.find(second, 1), 1);
  EXPECT_EQ(list.find(second, 0), 1); // moved: found by its content
  EXPECT_EQ(list.find(list.entries()[2], 2), 2); // a twin: the one at the hint
  list.remove(1);
  // Index 1 now holds the twin, which has the same name but another address, so the name alone is
  // not enough for a match.
  EXPECT_EQ(list.find(second, 1), -1);
}

TEST(ContactsCodec, NamesCompareTrimmedInAnyCase) {
  ContactList list;
  ContactsModel a = tokenContact();
  list.append(a);
  EXPECT_TRUE(list.hasName(" ann lee "));
  EXPECT_TRUE(list.hasName("ANN LEE"));
  // The second argument is the index of an entry to leave out of the comparison.
  EXPECT_FALSE(list.hasName("Ann Lee", 0)); // its own name, while it is the one edited
  EXPECT_FALSE(list.hasName("Ann"));
}

// Initials come from the first and last words, so "ann  mary lee" gives "AL" and the doubled blank
// adds no empty word. The emoji takes two UTF-16 units and has to be kept whole. A blank name
// gives no initials.
TEST(ContactRows, InitialsAndTheLineUnderTheName) {
  const std::pair<const char*, const char*> initials[] = {
      {"Ann Lee", "AL"}, {"Ann", "A"}, {"   ", ""}, {"", ""}, {"ann  mary lee", "AL"}, {" bob ", "B"}, {"😀 x", "😀X"}};
  for (const auto& [name, expected] : initials)
    EXPECT_EQ(ContactListModel::initials(QString::fromUtf8(name)), QString::fromUtf8(expected)) << name;

  ContactsModel internal;
  internal.isInternal = true;
  internal.username = "annie";
  EXPECT_EQ(ContactListModel::internalSubtitle(internal), "annie.velorapay");
  ContactsModel external = tokenContact();
  // The first six and the last four characters of the address; an empty address gives an empty
  // line without the dots.
  EXPECT_EQ(ContactListModel::externalSubtitle(external), "0x5290...9EE7");
  external.address = QString();
  EXPECT_EQ(ContactListModel::externalSubtitle(external), "");
}

} // namespace
