#include "data/api/models/transactions_model.h"

namespace {

// "Trusted" is a flag, except that some chains send an empty text for "not yet".
std::optional<bool> readTrusted(const JsonObjectReader& in) {
  const std::optional<JsonValue> value = in.find("Trusted");
  if (value && value->is_string() && value->get_string().value_unsafe().empty())
    return false;
  return in.optionalBoolean("Trusted");
}

} // namespace

TransactionsModel TransactionsModel::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "transaction");
  TransactionsModel t;
  t.trId = in.textOr("TrID", {});
  t.from = in.textOr("From", {});
  t.to = in.text("To");
  t.time = in.integer("Time");
  t.amount = in.realOr("Amount", 0);
  t.trusted = readTrusted(in);
  t.explorer = in.textOr("Explorer", {});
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
