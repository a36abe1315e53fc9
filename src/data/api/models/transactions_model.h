#pragma once

#include "data/models/json_reader.h"

#include <QString>
#include <cstdint>
#include <optional>

// One transaction as the backend lists it.
struct TransactionsModel {
  QString trId;
  QString from;
  QString to;
  std::int64_t time = 0; // seconds since 1970-01-01 UTC
  double amount = 0;
  std::optional<bool> trusted; // false: still pending
  QString explorer;
  QString category = QStringLiteral("send");
  double fee = 0;
  QString currency;
  QString coin;
  QString coinName;
  QString type; // "internal" between two users of the service
  QString userName;
  double fullAmount = 0;
  QString assetNetwork;
  QString assetType = QStringLiteral("coin");

  static TransactionsModel fromJson(JsonValue json);

  // The backend identifies a transaction by its time and sender only.
  friend bool operator==(const TransactionsModel& a, const TransactionsModel& b) {
    return a.time == b.time && a.from == b.from;
  }
};
