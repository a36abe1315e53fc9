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
  // The block explorer's page is, from every backend seen, a link of the network's followed by
  // the transaction id: that link alone is held, shared by every row of the reply, and the id
  // added when the page is asked for. A page of another form is held whole.
  bool explorerAddsId = false;
  QString explorerBase;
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

  // The block explorer's page of the transaction (empty: none).
  QString explorer() const { return explorerAddsId ? explorerBase + trId : explorerBase; }
  // Holds the page, the id (set before) apart when it ends the link.
  void setExplorer(const QString& link);

  // The backend identifies a transaction by its time and sender only.
  friend bool operator==(const TransactionsModel& a, const TransactionsModel& b) {
    return a.time == b.time && a.from == b.from;
  }
};
