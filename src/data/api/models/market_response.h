#pragma once

#include "data/api/models/sparkline.h"

#include <QList>
#include <QString>
#include <cstdint>

// One row of the market list.
struct MarketModel {
  QString id; // the coin id that coin details are asked for with
  QString symbol;
  QString name;
  QString image; // address of the coin's picture
  double currentPrice = 0;
  double priceChangePercentage24h = 0;
  std::int64_t marketCap = 0;
  std::int64_t marketCapRank = 0; // the list's sort key

  static MarketModel fromJson(JsonValue json);
  bool operator==(const MarketModel&) const = default;
};

struct MarketResponse {
  std::int64_t status = 0; // 1 success
  QList<MarketModel> list;

  static MarketResponse fromJson(JsonValue json);
  bool operator==(const MarketResponse&) const = default;
};
