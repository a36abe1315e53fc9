/*
 * Looks up one currency in the session's list by coin, type and network, and fills a row model
 * with its transactions. open() stores the three keys, searches, and starts load() only on a hit.
 * Each session change repeats the search with the stored keys, so the selected copy is replaced
 * while the dialog stays open. Both ways of supplying the repository and session end in use(), and
 * until then the lookups and loads return without doing anything.
 */
#include "presentation/screens/currency_details/currency_details_view_model.h"

#include "data/repositories/repository.h"
#include "my_app.h"
#include "presentation/screens/select_currency/currency_rows.h"
#include "presentation/screens/transactions/transaction_details.h"
#include "presentation/screens/transactions/transaction_filters.h"
#include "state/session_cubit.h"
#include "utilities/money_format.h"
#include "utilities/overlay_scope.h"
#include "utilities/utils.h"

#include <QTimeZone>

CurrencyDetailsViewModel::CurrencyDetailsViewModel(QObject* parent) : PageState(parent) {}

CurrencyDetailsViewModel::CurrencyDetailsViewModel(Repository& repository, SessionCubit& sessionCubit, QObject* parent)
    : PageState(parent) {
  use(repository, sessionCubit);
}

void CurrencyDetailsViewModel::attach(MyApp& app) {
  use(app.repository(), app.blocProviders().sessionCubit());
}

void CurrencyDetailsViewModel::use(Repository& repository, SessionCubit& sessionCubit) {
  repository_ = &repository;
  sessionCubit_ = &sessionCubit;
  // The keys outlive each search, so a session change needs only a new lookup, and the rows get
  // the same new list.
  connect(sessionCubit_, &SessionCubit::stateChanged, this, [this] {
    findAgain();
    rows_.setCurrencies(sessionCubit_->session().currencyList);
  });
}

// A selected currency implies a session: only findAgain() sets it, after checking sessionCubit_,
// so the session is used here without another check.
QVariantMap CurrencyDetailsViewModel::currency() const {
  if (!selectedCurrency_)
    return {};
  const CurrencyModel& c = *selectedCurrency_;
  QVariantMap row = currencyRow(c, sessionCubit_->session().currencyList);
  row.insert(QStringLiteral("standard"), c.standard);
  row.insert(QStringLiteral("balance"), MoneyFormat::format(c.balance, MoneyFormat::balanceOf(c.coin)));
  row.insert(QStringLiteral("unit"), c.coin.toUpper());
  row.insert(QStringLiteral("dollars"),
             QStringLiteral("≈ ") +
                 MoneyFormat::format(c.amountInDollar, MoneyFormat::Style::Fiat, MoneyFormat::Unit::usd()));
  return row;
}

bool CurrencyDetailsViewModel::open(const QString& coin, const QString& type, const QString& network) {
  coin_ = coin;
  type_ = type;
  network_ = network;
  findAgain();
  if (found())
    getCurrencyTransaction();
  return found();
}

// The result may be empty when the currency has left the session's list; found() then turns false
// and currency() returns an empty map.
void CurrencyDetailsViewModel::findAgain() {
  if (!sessionCubit_)
    return;
  selectedCurrency_ = findCurrency(coin_, network_, type_, sessionCubit_->session().currencyList);
  emit currencyChanged();
}

void CurrencyDetailsViewModel::getCurrencyTransaction() {
  load();
}

QCoro::Task<void> CurrencyDetailsViewModel::load() {
  if (!repository_ || !selectedCurrency_)
    co_return;
  // The guard is tested right after the await, before any member is touched, because this object
  // may be gone or a newer load started by then.
  CoroutineGuard guard(this, *repository_, &loads_);
  const auto working = loading_.hold();
  std::optional<OverlayScope> busy;
  // The overlay is held for loads until one succeeds; later reloads run without it, since loaded_
  // never goes back to false.
  if (!loaded_)
    busy.emplace();
  // This reference points into selectedCurrency_, which a session change can replace during the
  // await, so it is read only before that point.
  const CurrencyModel& c = *selectedCurrency_;
  // The type may arrive in any case; the request names the token only for "token".
  const bool token = c.isToken();
  const QString chainKey = (token ? c.networkId : c.net).toLower();
  std::optional<QString> tokenCode;
  if (token)
    tokenCode = c.coin;
  const QString assetType = token ? QStringLiteral("token") : c.type;
  CurrencyTransactionResponse reply =
      co_await repository_->customersApi().getCurrencyTransaction(chainKey, tokenCode, assetType);
  if (!guard)
    co_return;
  // loaded_ and the rows stay as they were, so after a failed first load the next try holds the
  // overlay again.
  if (!reply.answered) {
    loadFailed_ = true;
    emit loadStateChanged();
    co_return;
  }
  loaded_ = true;
  loadFailed_ = false;
  // A view draws a day's heading above each run of rows with the same day: the rows of a day
  // are brought together, the days in the order their first transaction stands in the list.
  const QTimeZone zone = QTimeZone::systemTimeZone();
  // The session's list is read after the await, so the rows get the current one. Grouping and rows
  // share one zone, or a transaction near midnight could land under another day's heading.
  rows_.reset(groupByDay(std::move(reply.list), zone), sessionCubit_->session().currencyList, zone);
  emit loadStateChanged();
}

QVariantMap CurrencyDetailsViewModel::detailsOf(int row) const {
  if (row < 0 || row >= rows_.count() || !sessionCubit_)
    return {};
  return transactionDetails(rows_.rows().at(row), selectedCurrency_, sessionCubit_->session().currencyList,
                            QTimeZone::systemTimeZone());
}
