#pragma once

#include "data/api/models/transactions_model.h"
#include "data/models/currency_model.h"
#include "presentation/screens/transactions/transaction_rows.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <optional>

// The kinds of filter the history offers.
enum class FilterType { transactionType, selectedCurrencies, startAndEndDate, datePeriod };

// A wallet currency as the filters know it: the same coin, type and network is the same
// currency, however often the session is read again.
struct CurrencyKey {
  QString coin;
  QString type;
  QString network;
  QString name;
  static CurrencyKey of(const CurrencyModel& c);
  bool isToken() const { return type.compare(QLatin1String("token"), Qt::CaseInsensitive) == 0; }
  friend bool operator==(const CurrencyKey& a, const CurrencyKey& b) {
    return a.coin.compare(b.coin, Qt::CaseInsensitive) == 0 && a.type.compare(b.type, Qt::CaseInsensitive) == 0 &&
           a.network.compare(b.network, Qt::CaseInsensitive) == 0;
  }
  bool matches(const TransactionsModel& t) const;
};

// One set of filters: the dialogs edit a pending set, the list follows the applied one. A
// period and a day range exclude each other.
struct TransactionFilters {
  enum Type { Sent, Received };
  enum Period { LastMonth, LastQuarter, LastYear };

  std::optional<Type> type;
  std::optional<Period> period;
  std::optional<QDate> start; // a range needs its first day; without a last day it is that day
  std::optional<QDate> end;
  QList<CurrencyKey> currencies;

  bool isEmpty() const { return !type && !period && !start && currencies.isEmpty(); }
  bool has(FilterType kind) const;
  void clear(FilterType kind);
  void choosePeriod(Period p);
  void chooseRange(std::optional<QDate> first, std::optional<QDate> last);
  void toggleCurrency(const CurrencyKey& key);
  friend bool operator==(const TransactionFilters&, const TransactionFilters&) = default;
};

// Where the filters read the time: the application's clock, in a time zone.
struct FilterClock {
  QDateTime now;
  QTimeZone zone;
};

// A transaction's day in the zone.
QDate localDay(const TransactionsModel& t, const QTimeZone& zone);

bool passes(const TransactionsModel& t, const TransactionFilters& filters, const FilterClock& clock);
// The transactions that pass every filter set, in the list's order, in one pass; the days the
// date filters keep are turned into times once, so a row costs no time-zone conversion.
TransactionRows filterTransactions(const TransactionRows& all, const TransactionFilters& filters,
                                   const FilterClock& clock);
// The transactions the search text finds, in order: the category typed in full, or a part of
// the currency, the transaction id, an address, the username or the label shown ("Sent",
// "Received" in the language chosen); case does not matter. Empty text finds everything.
TransactionRows searchTransactions(const TransactionRows& list, const QString& text);

// The rows brought together by local day: the days in the order their first transaction
// stands in the list, each day's rows in the list's order.
TransactionRows groupByDay(const TransactionRows& list, const QTimeZone& zone);
