/*
 * Reads one currency of the session, where a missing or null member takes its fallback but a
 * member of the wrong kind throws ReadError.
 */
#include "data/models/currency_model.h"

#include "data/api/models/transactions_model.h"

CurrencyModel CurrencyModel::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "currency");
  CurrencyModel c;
  c.icon = in.textOr("icon", {});
  c.coin = in.textOr("coin", {});
  c.name = in.textOr("name", {});
  in.checkText("notes", Presence::Optional);
  c.address = in.textOr("address", {});
  c.balance = in.numberOr("balance", 0);
  c.network = in.textOr("network", {});
  c.networkId = in.textOr("networkId", {});
  c.net = in.textOr("net", {});
  c.amountInDollar = in.numberOr("AmountInDollar", 0);
  // The fallback repeats the member's default; a price of 0 in the reply is kept as 0.
  c.marketPriceVsDollar = in.numberOr("marketPriceVsDollar", Number(1.0));
  // The rows are checked against TransactionsModel, but the model does not keep them.
  in.checkRecords<TransactionsModel>("transactions", Presence::Optional);
  c.standard = in.textOr("standard", {});
  c.type = in.textOr("type", {});
  c.cgId = in.textOr("cgId", {});
  c.minSendingValue = in.numberOr("minSendingValue", 0);
  c.minSendingValueInDollar = in.numberOr("minSendingValueInDollar", 0);
  return c;
}
