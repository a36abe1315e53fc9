/*
 * Turns the backend's coin details reply into typed records. Parsing goes from the reply to its
 * coin and on to the coin's image and sparkline, each level wrapping its own JSON object in a
 * reader. Members that the models do not keep are still checked by type and presence, so the key
 * tables below describe the expected reply as much as the structs do.
 */
#include "data/api/models/coin_details_response.h"

namespace {

// Market figures the backend sends with a coin's details that no page shows; still checked.
constexpr const char* requiredFigures[] = {"ath",
                                           "ath_change_percentage",
                                           "atl",
                                           "atl_change_percentage",
                                           "market_cap_fdv_ratio",
                                           "high_24h",
                                           "low_24h",
                                           "price_change_24h",
                                           "price_change_percentage_7d",
                                           "price_change_percentage_14d",
                                           "price_change_percentage_30d",
                                           "price_change_percentage_60d",
                                           "market_cap_change_percentage_24h",
                                           "price_change_24h_in_currency",
                                           "price_change_percentage_1h_in_currency",
                                           "price_change_percentage_24h_in_currency",
                                           "price_change_percentage_7d_in_currency",
                                           "price_change_percentage_14d_in_currency",
                                           "price_change_percentage_30d_in_currency",
                                           "price_change_percentage_60d_in_currency",
                                           "market_cap_change_24h_in_currency",
                                           "market_cap_change_percentage_24h_in_currency"};
// These may be missing without the coin being refused; the keys in the table above may not.
constexpr const char* optionalFigures[] = {"price_change_percentage_200d", "price_change_percentage_1y",
                                           "price_change_percentage_200d_in_currency",
                                           "price_change_percentage_1y_in_currency", "max_supply"};
// The backend may send these either as a number or as a text holding one, so they need the more
// lenient check.
constexpr const char* numericTextFigures[] = {"market_cap_change_24h", "total_supply"};
// Both are required here, while a market list row may leave them out.
constexpr const char* integerFigures[] = {"market_cap_rank", "fully_diluted_valuation"};
constexpr const char* dates[] = {"ath_date", "atl_date", "last_updated"};

// Goes through the tables by kind of check and keeps nothing. A figure that a page starts to show
// has to move from its table into CoinDetailsModel and its fromJson.
void checkUnkeptMembers(const JsonObjectReader& in) {
  in.checkText("symbol", Presence::Required);
  for (const char* key : requiredFigures)
    in.checkReal(key, Presence::Required);
  for (const char* key : optionalFigures)
    in.checkReal(key, Presence::Optional);
  for (const char* key : numericTextFigures)
    in.checkRealOrNumericText(key, Presence::Required);
  for (const char* key : integerFigures)
    in.checkInteger(key, Presence::Required);
  for (const char* key : dates)
    in.checkText(key, Presence::Required);
}

} // namespace

// The values fill the struct by position, so their order must follow the declaration: thumb,
// small, large. All three are texts, and the compiler would not notice a swap.
ImageModel ImageModel::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "image");
  return {in.text("thumb"), in.text("small"), in.text("large")};
}

// Writes the same three keys that fromJson reads, so a written image can be read back.
Json ImageModel::toJson() const {
  return {{"thumb", toJsonText(thumb)}, {"small", toJsonText(small)}, {"large", toJsonText(large)}};
}

CoinDetailsModel CoinDetailsModel::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "coin");
  // Runs before the kept members are read, and its result is only whether the checks pass.
  checkUnkeptMembers(in);
  // Filled by position in the order CoinDetailsModel declares its members. Market cap and volume
  // are read as integers, prices and supply as reals.
  return {in.text("name"),
          in.text("description"),
          in.record<ImageModel>("image"),
          in.real("current_price"),
          in.integer("market_cap"),
          in.integer("total_volume"),
          in.real("price_change_percentage_24h"),
          in.real("circulating_supply"),
          in.record<Sparkline7D>("sparkline_7d")};
}

CoinDetailsResponse CoinDetailsResponse::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "reply");
  // The coin comes under "list" as a single record, not an array, and goes through
  // CoinDetailsModel::fromJson.
  return {in.integer("status"), in.record<CoinDetailsModel>("list")};
}
