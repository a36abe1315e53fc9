/*
 * Reads the market list: the reply's rows each pass through MarketModel::fromJson, which first
 * checks the members it drops and then builds the row from the ones it keeps. The row type
 * therefore decides what a valid list looks like.
 */
#include "data/api/models/market_response.h"

namespace {

// Market figures each row carries that the list does not show; still checked.
constexpr const char* rowRequiredFigures[] = {"price_change_24h",
                                              "atl_change_percentage",
                                              "market_cap_change_24h",
                                              "ath",
                                              "high_24h",
                                              "atl",
                                              "market_cap_change_percentage_24h",
                                              "ath_change_percentage",
                                              "circulating_supply",
                                              "price_change_percentage_24h_in_currency",
                                              "low_24h"};
// Supplies may be missing from a row; unlike in the coin details, total_supply is checked as a
// plain real here.
constexpr const char* rowOptionalFigures[] = {"total_supply", "max_supply"};
constexpr const char* rowDates[] = {"atl_date", "ath_date", "last_updated"};

// Checks by key and type only. The volume is an integer, while the figures in the tables are
// reals.
void checkUnkeptRowMembers(const JsonObjectReader& in) {
  in.checkInteger("total_volume", Presence::Required);
  for (const char* key : rowRequiredFigures)
    in.checkReal(key, Presence::Required);
  for (const char* key : rowOptionalFigures)
    in.checkReal(key, Presence::Optional);
  // Optional in a row, though the coin details require it.
  in.checkInteger("fully_diluted_valuation", Presence::Optional);
  for (const char* key : rowDates)
    in.checkText(key, Presence::Required);
  // The price series is checked against the sparkline record and then dropped, since MarketModel
  // has no member for it.
  in.checkRecord<SparklineIn7D>("sparkline_in_7d", Presence::Required);
}

} // namespace

MarketModel MarketModel::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "market row");
  checkUnkeptRowMembers(in);
  // Filled by position in declaration order. A row without market_cap_rank gets 0, which is below
  // rank 1, so code that sorts by rank meets such rows at that end.
  return {in.text("id"),
          in.text("symbol"),
          in.text("name"),
          in.text("image"),
          in.real("current_price"),
          in.real("price_change_percentage_24h"),
          in.integer("market_cap"),
          in.integerOr("market_cap_rank", 0)};
}

MarketResponse MarketResponse::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "reply");
  return {in.integer("status"), in.records<MarketModel>("list", Presence::Required)};
}
