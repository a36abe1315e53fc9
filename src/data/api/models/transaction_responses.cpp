/*
 * Reads transaction lists for one currency or the whole wallet.
 */
#include "data/api/models/transaction_responses.h"

CurrencyTransactionResponse CurrencyTransactionResponse::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "reply");
  in.checkText("address", Presence::Optional);
  // A parsed reply is marked answered even when its list is missing or empty, which tells it from
  // the default-built fallback.
  return {in.records<TransactionsModel>("list", Presence::Optional), true};
}

TransactionResponseModel TransactionResponseModel::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "reply");
  in.checkInteger("status", Presence::Required);
  return {in.records<TransactionsModel>("list", Presence::Required), true};
}
