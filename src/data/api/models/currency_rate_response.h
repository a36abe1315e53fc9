#pragma once

#include "data/models/json_reader.h"

// The dollar price of one unit of a currency.
struct CurrencyRateResponse {
  double usd = 0;

  static CurrencyRateResponse fromJson(JsonValue json);
  Json toJson() const;
  bool operator==(const CurrencyRateResponse&) const = default;
};
