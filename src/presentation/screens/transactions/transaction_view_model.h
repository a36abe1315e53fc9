#pragma once

#include "data/api/models/transactions_model.h"
#include "data/models/currency_model.h"
#include "presentation/screens/transactions/transaction_filters.h"
#include "presentation/screens/transactions/transaction_list_model.h"
#include "presentation/screens/transactions/transactions_export.h"
#include "state/coroutine_guard.h"
#include "utilities/working_flag.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class Repository;
class SessionCubit;

// The session's transaction history: the full list of the last good answer (the contacts
// read it too), the filters (edited as a pending set in the dialogs, followed as the applied
// set) and the search text. What the page lists is always derived the same way, the search
// over the filtered list, and derived again whenever the list, the filters, the text or the
// session's currencies change. One lives in each user session, so the filters survive page
// switches; a failed load keeps the list it had and says so.
class TransactionViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the user session owns it")
  Q_PROPERTY(TransactionListModel* model READ model CONSTANT)
  Q_PROPERTY(bool loaded READ loaded NOTIFY loadStateChanged)
  Q_PROPERTY(bool loading READ loading NOTIFY loadStateChanged)
  Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadStateChanged)
  Q_PROPERTY(bool historyEmpty READ historyEmpty NOTIFY listChanged)
  Q_PROPERTY(QString searchText READ searchText NOTIFY listChanged)
  Q_PROPERTY(bool filtered READ filtered NOTIFY filtersChanged)
  Q_PROPERTY(QString typeChip READ typeChip NOTIFY filtersChanged)
  Q_PROPERTY(QVariantMap dateChip READ dateChip NOTIFY filtersChanged)
  Q_PROPERTY(QVariantList currencyChip READ currencyChip NOTIFY filtersChanged)
  Q_PROPERTY(int pendingType READ pendingType NOTIFY pendingChanged)
  Q_PROPERTY(int pendingPeriod READ pendingPeriod NOTIFY pendingChanged)
  Q_PROPERTY(QString pendingStart READ pendingStart NOTIFY pendingChanged)
  Q_PROPERTY(QString pendingEnd READ pendingEnd NOTIFY pendingChanged)
  Q_PROPERTY(QVariantList currencyOptions READ currencyOptions NOTIFY pendingChanged)
  Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectionChanged)
  Q_PROPERTY(QVariantMap details READ details NOTIFY selectionChanged)
  Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)

public:
  TransactionViewModel(Repository& repository, SessionCubit& sessionCubit, QObject* parent = nullptr);

  // Where the filters read the time; tests set a fixed clock and zone.
  void setClock(std::function<FilterClock()> clock) { clock_ = std::move(clock); }

  TransactionListModel* model() { return &shown_; }
  // The full list of the last good answer, in the backend's order.
  const TransactionRows& allTransactionList() const { return all_; }
  bool loaded() const { return loaded_; }
  bool loading() const { return loading_.isOn(); }
  bool loadFailed() const { return loadFailed_; }
  bool historyEmpty() const { return loaded_ && all_.isEmpty(); }
  QString searchText() const { return searchText_; }
  bool filtered() const { return !applied_.isEmpty(); }
  const TransactionFilters& applied() const { return applied_; }
  const TransactionFilters& pending() const { return pending_; }

  // The chips, from the applied filters: the type's key ("" when unset); the date as
  // {range: "05, March 2024  >>  07, March 2024", period: a key}; the currencies as
  // {icon, badge, label} (label only when there is one).
  QString typeChip() const;
  QVariantMap dateChip() const;
  QVariantList currencyChip() const;
  // The dialogs' state: option indexes (-1: none) and days as "yyyy-MM-dd" ("": none).
  int pendingType() const { return pending_.type ? int(*pending_.type) : -1; }
  int pendingPeriod() const { return pending_.period ? int(*pending_.period) : -1; }
  QString pendingStart() const { return pending_.start ? pending_.start->toString(Qt::ISODate) : QString(); }
  QString pendingEnd() const { return pending_.end ? pending_.end->toString(Qt::ISODate) : QString(); }
  // The session's currencies for the currency dialog: {coin, type, network, name, icon,
  // badge, chosen}.
  QVariantList currencyOptions() const;
  int selectedRow() const { return selectedRow_; }
  QVariantMap details() const;

  // The page opened: the search is emptied and the list read again.
  Q_INVOKABLE void open();
  Q_INVOKABLE void getTransactions();
  QCoro::Task<void> load();
  Q_INVOKABLE void searchTransaction(const QString& text);

  Q_INVOKABLE void transactionTypeFilter(int index);
  Q_INVOKABLE void transactionDatePeriodFilter(int index);
  // The days picked in the calendar as "yyyy-MM-dd" (anything else: none); picking clears the
  // period. Days are passed as text: a script date carries a time and a zone, a day does not.
  Q_INVOKABLE void transactionStartAndEndDateFilter(const QString& start, const QString& end);
  Q_INVOKABLE void transactionSelectedCurrenciesFilter(const QString& coin, const QString& type, const QString& network,
                                                       const QString& name);
  // Makes the pending filters the applied ones when told to, then derives the list again.
  Q_INVOKABLE void onFilterApplied(bool takePending);
  // A chip's clear button: 0 type, 1 date (range and period), 2 currencies.
  Q_INVOKABLE void clearFilter(int chip);
  // The filter bar shown anew: an abandoned edit is forgotten.
  Q_INVOKABLE void resetPending();

  // Today on the application's clock, as "yyyy-MM-dd": the last day the calendar offers.
  Q_INVOKABLE QString today() const;

  // Opens the details of a listed row; false when there is no such row.
  Q_INVOKABLE bool choose(int row);
  Q_INVOKABLE void closeDetails();

  // Starts writing what is listed to a CSV file on a worker thread; a toast says how it went.
  // False, with an error toast, when the file is not a local one; false, doing nothing, while
  // an export runs.
  Q_INVOKABLE bool exportCsv(const QUrl& file);
  bool exporting() const { return export_.running(); }
  // Where the save dialog starts: today's history file in the documents folder.
  Q_INVOKABLE QUrl exportFileSuggestion() const;

signals:
  void loadStateChanged();
  void listChanged();
  void filtersChanged();
  void pendingChanged();
  void selectionChanged();
  void exportingChanged();

private:
  void derive();
  FilterClock clock() const;
  const QList<CurrencyModel>& currencies() const;

  Repository& repository_;
  SessionCubit& sessionCubit_;
  std::function<FilterClock()> clock_;
  TransactionRows all_;
  bool loaded_ = false;
  bool loadFailed_ = false;
  QString searchText_;
  TransactionFilters applied_;
  TransactionFilters pending_;
  TransactionListModel shown_;
  int selectedRow_ = -1;
  std::optional<TransactionsModel> chosen_;
  std::optional<CurrencyModel> chosenCurrency_;
  RequestGenerations loads_;
  WorkingFlag loading_{[this] { emit loadStateChanged(); }};
  TransactionsExport export_;
};
