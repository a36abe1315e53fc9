/*
 * Converts a price series between JSON and a list of reals.
 */
#include "data/api/models/sparkline.h"

Sparkline7D Sparkline7D::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "sparkline");
  return {in.reals("price", Presence::Required)};
}

Json Sparkline7D::toJson() const {
  // Starts as an array so that an empty series is written as [] and not as null.
  Json prices = Json::array();
  for (double value : price)
    prices.push_back(value);
  return {{"price", std::move(prices)}};
}
