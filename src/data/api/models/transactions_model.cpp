#include "data/api/models/transactions_model.h"

#include "data/models/shared_texts.h"

namespace {

// "Trusted" is a flag, except that some chains send an empty text for "not yet".
std::optional<bool> readTrusted(const JsonObjectReader& in) {
  const std::optional<JsonValue> value = in.find("Trusted");
  if (value && value->is_string() && value->get_string().value_unsafe().empty())
    return false;
  return in.optionalBoolean("Trusted");
}

// The explorer's page, its link shared with the other rows of the reply when the id ends it.
void readExplorer(const JsonObjectReader& in, TransactionsModel& t) {
  in.checkText("Explorer", Presence::Optional);
  const std::optional<JsonValue> page = in.find("Explorer");
  if (!page)
    return;
  const std::string_view link = page->get_string().value_unsafe();
  const std::optional<JsonValue> id = in.find("TrID"); // read as a text before
  const std::string_view trId = id ? id->get_string().value_unsafe() : std::string_view();
  t.explorerAddsId = !trId.empty() && link.size() > trId.size() && link.ends_with(trId);
  t.explorerBase = t.explorerAddsId ? SharedTexts::repeated(link.substr(0, link.size() - trId.size()))
                                    : SharedTexts::text(link);
}

} // namespace

void TransactionsModel::setExplorer(const QString& link) {
  explorerAddsId = !trId.isEmpty() && link.size() > trId.size() && link.endsWith(trId);
  explorerBase = explorerAddsId ? link.chopped(trId.size()) : link;
}

TransactionsModel TransactionsModel::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "transaction");
  TransactionsModel t;
  t.trId = in.textOr("TrID", {});
  t.from = in.textOr("From", {});
  t.to = in.text("To");
  t.time = in.integer("Time");
  t.amount = in.realOr("Amount", 0);
  t.trusted = readTrusted(in);
  readExplorer(in, t);
  t.category = in.textOr("Category", QStringLiteral("send"));
  t.fee = in.real("Fee");
  t.currency = in.text("Currency");
  t.coin = in.text("Coin");
  t.coinName = in.text("CoinName");
  t.type = in.textOr("Type", {});
  t.userName = in.textOr("userName", {});
  in.checkReal("ExchangeRate", Presence::Optional);
  t.fullAmount = in.realOr("FullAmount", 0);
  in.checkReal("FeeInDollar", Presence::Optional);
  t.assetNetwork = in.textOr("AssetNetwork", {});
  t.assetType = in.textOr("AssetType", QStringLiteral("coin"));
  return t;
}
