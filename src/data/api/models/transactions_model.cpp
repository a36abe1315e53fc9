/*
 * Turns transaction rows into a compact form. The texts that many rows have in common go into a
 * shared TransactionKind, while the five texts of the row itself are packed into one buffer with
 * an end offset per field. Both fromJson and the constructor from fields finish in setTexts, which
 * splits the explorer page, fetches the kind and packs the rest. Strings are rebuilt only when
 * asked for.
 */
#include "data/api/models/transactions_model.h"

#include "data/models/shared_texts.h"

#include <algorithm>

namespace {

// The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass as
// below 0x80.
bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// "Trusted" is a flag, except that some chains send an empty text for "not yet".
std::optional<bool> readTrusted(const JsonObjectReader& in) {
  const std::optional<JsonValue> value = in.find("Trusted");
  // The type is tested first, which is what allows value_unsafe to take the text without an error
  // check.
  if (value && value->is_string() && value->get_string().value_unsafe().empty())
    return false;
  return in.optionalBoolean("Trusted");
}

// The kind's texts in TransactionKind's order, the explorer's link last.
using KindTexts = std::array<std::string_view, 8>;

// The kind with these texts, one for every row of the reply that has them.
std::shared_ptr<const TransactionKind> sharedKind(const KindTexts& texts) {
  // One buffer per thread, reused from row to row; assign clears the previous key.
  thread_local std::string key;
  key.assign("transaction kind");
  for (const std::string_view text : texts) {
    // Without sizes, "ab" then "c" and "a" then "bc" would give the same key and so share the
    // wrong kind.
    const auto size = static_cast<std::uint32_t>(text.size()); // sizes first: a text may hold any byte
    key.append(reinterpret_cast<const char*>(&size), sizeof size).append(text);
  }
  return SharedTexts::shared<TransactionKind>(key, [&] {
    TransactionKind kind;
    // Must list the members in the order of KindTexts, explorerBase last, because the loop below
    // pairs them by index.
    QString* const fields[] = {&kind.category, &kind.currency,     &kind.coin,      &kind.coinName,
                               &kind.type,     &kind.assetNetwork, &kind.assetType, &kind.explorerBase};
    for (std::size_t i = 0; i < texts.size(); ++i)
      *fields[i] = SharedTexts::repeated(texts[i]);
    return kind;
  });
}

} // namespace

// Packs the fields back to back. Each end offset is also where the next field starts: lengths 2, 0
// and 3 give ends 2, 2 and 5, so the second field is empty. Pure ASCII takes one byte per
// character; a single other character in any field switches the whole row to UTF-16.
TransactionTexts TransactionTexts::fromUtf8(const std::array<std::string_view, FieldCount>& texts) {
  TransactionTexts out;
  if (std::all_of(texts.begin(), texts.end(), isAscii)) {
    std::uint32_t end = 0;
    for (std::size_t field = 0; field < texts.size(); ++field)
      out.ends_[field] = end += static_cast<std::uint32_t>(texts[field].size());
    // With no text at all, the offsets are all 0 and no buffer is allocated.
    if (end == 0)
      return out;
    // Left uninitialized because the copies below fill exactly end bytes.
    out.bytes_ = QByteArray(end, Qt::Uninitialized);
    char* at = out.bytes_.data();
    for (const std::string_view text : texts)
      at = std::copy(text.begin(), text.end(), at);
    return out;
  }
  QString wide;
  for (std::size_t field = 0; field < texts.size(); ++field) {
    wide += QString::fromUtf8(texts[field].data(), static_cast<qsizetype>(texts[field].size()));
    // Offsets count UTF-16 units here, not UTF-8 bytes: "é" is two bytes in the input but adds 1.
    out.ends_[field] = static_cast<std::uint32_t>(wide.size());
  }
  out.wide_ = true;
  // The length is in bytes, two per unit. This constructor copies, so the buffer outlives wide.
  out.bytes_ = QByteArray(reinterpret_cast<const char*>(wide.constData()), wide.size() * 2);
  return out;
}

QString TransactionTexts::text(Field field) const {
  const qsizetype size = end(field) - begin(field);
  if (size == 0)
    return {};
  // Offsets are in characters, so wide text needs them doubled: a field starting at unit 3 begins
  // at byte 6.
  const char* bytes = bytes_.constData() + begin(field) * (wide_ ? 2 : 1);
  // ASCII is a subset of Latin-1, so the narrow form decodes byte for byte.
  return wide_ ? QString(reinterpret_cast<const QChar*>(bytes), size) : QString::fromLatin1(bytes, size);
}

// Default-built rows share one empty kind, so kind_ points to an object even before setTexts runs.
TransactionsModel::TransactionsModel() {
  static const std::shared_ptr<const TransactionKind> none = std::make_shared<const TransactionKind>();
  kind_ = none;
}

TransactionsModel::TransactionsModel(const TransactionFields& fields)
    : time(fields.time), amount(fields.amount), fee(fields.fee), fullAmount(fields.fullAmount),
      trusted(fields.trusted) {
  // These arrays own the UTF-8 bytes that the views below point into, so they must live until
  // setTexts returns.
  const QByteArray own[] = {fields.trId.toUtf8(), fields.from.toUtf8(), fields.to.toUtf8(), fields.userName.toUtf8(),
                            fields.explorer.toUtf8()};
  const QByteArray kind[] = {fields.category.toUtf8(), fields.currency.toUtf8(), fields.coin.toUtf8(),
                             fields.coinName.toUtf8(), fields.type.toUtf8(),     fields.assetNetwork.toUtf8(),
                             fields.assetType.toUtf8()};
  const auto view = [](const QByteArray& text) { return std::string_view(text.constData(), std::size_t(text.size())); };
  // Both lists go by position, in the order of the field enumeration and of KindTexts; a swap
  // would compile unnoticed.
  setTexts({view(own[0]), view(own[1]), view(own[2]), view(own[3]), view(own[4])},
           {view(kind[0]), view(kind[1]), view(kind[2]), view(kind[3]), view(kind[4]), view(kind[5]), view(kind[6])});
}

void TransactionsModel::setTexts(const std::array<std::string_view, TransactionTexts::FieldCount>& own,
                                 const std::array<std::string_view, 7>& kind) {
  // The explorer's page is, from every backend seen, a link of the network's followed by the
  // transaction id: that link goes with the kind, and the id is added when the page is asked
  // for. A page of another form is the row's own.
  std::array<std::string_view, TransactionTexts::FieldCount> texts = own;
  const std::string_view trId = own[TransactionTexts::TrId];
  const std::string_view page = own[TransactionTexts::Page];
  // Page "x/tx/ab" with id "ab" gives the base "x/tx/". An empty id is ruled out because every
  // text ends with it, which would put whole pages into the kind. A page that is just the id stays
  // with the row.
  explorerAddsId_ = !trId.empty() && page.size() > trId.size() && page.ends_with(trId);
  KindTexts kindTexts{};
  std::copy(kind.begin(), kind.end(), kindTexts.begin());
  if (explorerAddsId_) {
    kindTexts.back() = page.substr(0, page.size() - trId.size());
    // Cleared so that the link is not stored twice; explorer() joins it again from the base and
    // the id.
    texts[TransactionTexts::Page] = {};
  }
  kind_ = sharedKind(kindTexts);
  texts_ = TransactionTexts::fromUtf8(texts);
}

QString TransactionsModel::explorer() const {
  return explorerAddsId_ ? kind_->explorerBase + trId() : texts_.text(TransactionTexts::Page);
}

// Compares time and sender only, so rows that differ in id or amount still count as equal. The
// time comes first and spares the text comparison when it differs.
bool operator==(const TransactionsModel& a, const TransactionsModel& b) {
  return a.time == b.time && a.texts_.withView(TransactionTexts::From, [&](QStringView from) {
    return b.texts_.withView(TransactionTexts::From, [&](QStringView other) { return from == other; });
  });
}

// The texts are held as views that own nothing, so what they point into must stay valid until
// setTexts has copied them.
TransactionsModel TransactionsModel::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "transaction");
  TransactionsModel t;
  // A missing id becomes empty, and setTexts then keeps the page whole.
  const std::string_view trId = in.optionalUtf8Text("TrID").value_or(std::string_view());
  const std::string_view from = in.optionalUtf8Text("From").value_or(std::string_view());
  const std::string_view to = in.utf8Text("To");
  t.time = in.integer("Time");
  t.amount = in.realOr("Amount", 0);
  t.trusted = readTrusted(in);
  const std::string_view page = in.optionalUtf8Text("Explorer").value_or(std::string_view());
  // A row without a category counts as a send, as one without an asset type below counts as a
  // coin.
  const std::string_view category = in.optionalUtf8Text("Category").value_or("send");
  t.fee = in.real("Fee");
  const std::string_view currency = in.utf8Text("Currency");
  const std::string_view coin = in.utf8Text("Coin");
  const std::string_view coinName = in.utf8Text("CoinName");
  const std::string_view type = in.optionalUtf8Text("Type").value_or(std::string_view());
  const std::string_view userName = in.optionalUtf8Text("userName").value_or(std::string_view());
  in.checkReal("ExchangeRate", Presence::Optional);
  t.fullAmount = in.realOr("FullAmount", 0);
  in.checkReal("FeeInDollar", Presence::Optional);
  const std::string_view assetNetwork = in.optionalUtf8Text("AssetNetwork").value_or(std::string_view());
  const std::string_view assetType = in.optionalUtf8Text("AssetType").value_or("coin");
  t.setTexts({trId, from, to, userName, page}, {category, currency, coin, coinName, type, assetNetwork, assetType});
  return t;
}
