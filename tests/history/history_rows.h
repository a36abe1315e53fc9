/*
 * Turns short literals into the transactions and currencies the history tests work on, filling the
 * fields a test does not name with fixed values. A base transaction is built first, a token is
 * that transaction with its coin and network fields overwritten, and a list of such fields is
 * finally converted to the model type the screens use.
 */
#pragma once

// Small builders for the history tests: transactions and wallet currencies by their fields.

#include "data/api/models/transactions_model.h"
#include "data/models/currency_model.h"
#include "support/qt_printers.h"

#include <QDateTime>
#include <QTimeZone>

namespace history {

inline std::int64_t at(const char* localTime, const char* zone = "UTC") {
  return QDateTime::fromString(QString::fromLatin1(localTime), Qt::ISODate)
      .toTimeZone(QTimeZone(zone))
      .toSecsSinceEpoch();
}

// A time given as local wall-clock time in a zone.
inline std::int64_t wall(const char* localTime, const char* zone) {
  QDateTime t = QDateTime::fromString(QString::fromLatin1(localTime), Qt::ISODate);
  // Keeps the clock reading and changes the instant: 00:30 on 1 March in Asia/Tokyo becomes 15:30
  // on 28 February in UTC.
  t.setTimeZone(QTimeZone(zone));
  return t.toSecsSinceEpoch();
}

inline TransactionFields txn(const char* category, const char* coin, std::int64_t time, double fullAmount = 1,
                             const char* from = "addr-from") {
  TransactionFields t;
  t.category = QString::fromLatin1(category);
  t.coin = QString::fromLatin1(coin).toUpper();
  t.currency = QString::fromLatin1(coin);
  // Any code other than BTC is named Ethereum, so do not test names of other coins with this.
  t.coinName = t.coin == QLatin1String("BTC") ? QStringLiteral("Bitcoin") : QStringLiteral("Ethereum");
  t.time = time;
  t.fullAmount = fullAmount;
  t.amount = fullAmount;
  t.from = QString::fromLatin1(from);
  t.to = QStringLiteral("addr-to");
  // The id comes from category and time alone. Two rows that share both get the same id unless the
  // test sets another.
  t.trId = QStringLiteral("tx-%1-%2").arg(QString::fromLatin1(category)).arg(time);
  return t;
}

inline TransactionFields token(const char* category, const char* code, const char* network, std::int64_t time) {
  TransactionFields t = txn(category, code, time);
  // The coin becomes ETH whatever the network, while currency keeps the token's own code, such as
  // "usdt".
  t.coin = QStringLiteral("ETH");
  t.coinName = QStringLiteral("Ethereum");
  t.assetType = QStringLiteral("token");
  t.assetNetwork = QString::fromLatin1(network);
  return t;
}

// Transactions in the form a history holds them.
inline QList<TransactionsModel> records(const QList<TransactionFields>& fields) {
  return {fields.begin(), fields.end()};
}

inline CurrencyModel currency(const char* coin, const char* name, const char* type = "coin", const char* network = "") {
  CurrencyModel c;
  c.coin = QString::fromLatin1(coin);
  c.name = QString::fromLatin1(name);
  c.type = QString::fromLatin1(type);
  c.network = QString::fromLatin1(network);
  c.networkId = c.network.toLower();
  c.icon = QStringLiteral("https://img/") + c.coin.toLower() + QStringLiteral(".png");
  return c;
}

} // namespace history
