#pragma once

#include "data/models/currency_model.h"
#include "presentation/screens/page_state.h"
#include "presentation/screens/transactions/transaction_list_model.h"
#include "state/coroutine_guard.h"
#include "utilities/working_flag.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class Repository;
class SessionCubit;

// One opening of a currency's details: the currency as the session holds it now, and its
// transactions as rows grouped by local day (the `day` role), in the backend's order. Owned
// by the dialog. A failed load keeps what was shown and says so.
class CurrencyDetailsViewModel : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool found READ found NOTIFY currencyChanged)
  Q_PROPERTY(QVariantMap currency READ currency NOTIFY currencyChanged)
  Q_PROPERTY(TransactionListModel* model READ model CONSTANT)
  Q_PROPERTY(bool loaded READ loaded NOTIFY loadStateChanged)
  Q_PROPERTY(bool loading READ loading NOTIFY loadStateChanged)
  Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadStateChanged)

public:
  // Without an application (a dialog drawn on its own) there is no currency and no backend.
  explicit CurrencyDetailsViewModel(QObject* parent = nullptr);
  CurrencyDetailsViewModel(Repository& repository, SessionCubit& sessionCubit, QObject* parent = nullptr);

  bool found() const { return selectedCurrency_.has_value(); }
  // {coin, name, icon, isToken, network, standard, badge, balance (amount only), unit,
  // dollars ("1,234.50")}.
  QVariantMap currency() const;
  TransactionListModel* model() { return &rows_; }
  bool loaded() const { return loaded_; }
  bool loading() const { return loading_.isOn(); }
  bool loadFailed() const { return loadFailed_; }

  // Shows the session's currency with that coin, type and network, and loads its history.
  Q_INVOKABLE bool open(const QString& coin, const QString& type, const QString& network);
  Q_INVOKABLE void getCurrencyTransaction();
  QCoro::Task<void> load();
  // What the details dialog shows for a listed row (empty when there is none).
  Q_INVOKABLE QVariantMap detailsOf(int row) const;

signals:
  void currencyChanged();
  void loadStateChanged();

private:
  void attach(MyApp& app) override;
  void use(Repository& repository, SessionCubit& sessionCubit);
  void findAgain();

  Repository* repository_ = nullptr;
  SessionCubit* sessionCubit_ = nullptr;
  QString coin_;
  QString type_;
  QString network_;
  std::optional<CurrencyModel> selectedCurrency_;
  TransactionListModel rows_;
  bool loaded_ = false;
  bool loadFailed_ = false;
  RequestGenerations loads_;
  WorkingFlag loading_{[this] { emit loadStateChanged(); }};
};
