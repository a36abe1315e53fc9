/*
 * Reads the fee quote and the result of a send, and writes a short form of the quote.
 */
#include "data/api/models/send_models.h"

SendQuoteModel SendQuoteModel::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "quote");
  // A missing status becomes 0, which counts as failure, so a quote is never taken as successful
  // by default.
  return {in.integerOr("status", 0),
          in.text("msg"),
          in.optionalReal("cost"),
          in.optionalText("unit"),
          in.optionalReal("costInDollar"),
          in.optionalReal("dollarExchangeRate"),
          in.realOr("dollarExchangeRateToken", 0),
          in.realOr("costInToken", 0)};
}

Json SendQuoteModel::toJson() const {
  // A missing cost is written as null, not as 0, which would read as a free send.
  return {
      {"status", status}, {"msg", toJsonText(msg)}, {"cost", cost ? Json(*cost) : Json()}, {"unit", toJsonText(unit)}};
}

SendResponseModel SendResponseModel::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "reply");
  return {in.integerOr("status", 0), in.text("msg"), in.optionalText("hash"), in.textOr("explorer", {})};
}
