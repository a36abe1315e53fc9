/*
 * Reads and writes the one-member reply holding a currency's dollar price, under the same key both
 * ways.
 */
#include "data/api/models/currency_rate_response.h"

CurrencyRateResponse CurrencyRateResponse::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "reply");
  return {in.real("usd")};
}

Json CurrencyRateResponse::toJson() const {
  return {{"usd", usd}};
}
