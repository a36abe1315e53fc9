#pragma once

#include "data/api/models/sparkline.h"

#include <QString>
#include <cstdint>
#include <optional>

// Addresses of a coin's picture in three sizes.
struct ImageModel {
  QString thumb;
  QString small;
  QString large;

  static ImageModel fromJson(JsonValue json);
  Json toJson() const;
  bool operator==(const ImageModel&) const = default;
};

// One coin's market data.
struct CoinDetailsModel {
  QString name;
  QString description;
  ImageModel image;
  double currentPrice = 0; // in dollars
  std::int64_t marketCap = 0;
  std::int64_t totalVolume = 0; // over 24 hours
  double priceChangePercentage24h = 0;
  double circulatingSupply = 0;
  Sparkline7D sparkline7d;

  static CoinDetailsModel fromJson(JsonValue json);
  bool operator==(const CoinDetailsModel&) const = default;
};

struct CoinDetailsResponse {
  std::int64_t status = 0;              // 1 success
  std::optional<CoinDetailsModel> list; // one coin, despite the key; absent when the request failed

  static CoinDetailsResponse fromJson(JsonValue json);
  bool operator==(const CoinDetailsResponse&) const = default;
};
