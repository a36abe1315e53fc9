#pragma once

#include "data/models/json_reader.h"

#include <QList>

// A coin's price series of the last seven days, oldest first.
struct Sparkline7D {
  QList<double> price;

  static Sparkline7D fromJson(JsonValue json);
  Json toJson() const;
  bool operator==(const Sparkline7D&) const = default;
};

// The same series as a market-list row carries it.
using SparklineIn7D = Sparkline7D;
