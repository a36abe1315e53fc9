/*
 * Loads the transaction history and keeps the listed rows, the filter chips and the dialogs' state
 * in step with it. load() stores the answer in all_; derive() then filters it by the applied
 * filters, searches the result and hands it to the list model. Dialog calls edit only pending_,
 * which reaches the list when onFilterApplied(true) copies it to applied_. Choosing a row copies
 * its transaction for the details, and an export takes the rows as listed.
 */
#include "presentation/screens/transactions/transaction_view_model.h"

#include "data/repositories/repository.h"
#include "lang/localization.h"
#include "presentation/screens/transactions/transaction_details.h"
#include "presentation/screens/transactions/transaction_lookups.h"
#include "state/session_cubit.h"
#include "utilities/chosen_file.h"
#include "utilities/overlay_scope.h"
#include "utilities/toast_service.h"
#include "utilities/utils.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

namespace {

const QLocale& english() {
  static const QLocale locale(QLocale::English, QLocale::UnitedStates);
  return locale;
}

QString chipDay(QDate day) {
  return english().toString(day, QStringLiteral("dd, MMMM yyyy"));
}

// Indexed by TransactionFilters::Period in dateChip(), so the order must stay that of the enum.
const char* const PeriodKeys[] = {"Last Month", "Last Quarter", "Last Year"};

void toastExport(bool saved) {
  if (saved)
    fToast().toast(i18n(QStringLiteral("History exported")), ToastService::Success);
  else
    fToast().toast(i18n(QStringLiteral("The file could not be saved.")), ToastService::Error);
}

} // namespace

TransactionViewModel::TransactionViewModel(Repository& repository, SessionCubit& sessionCubit, QObject* parent)
    : QObject(parent), repository_(repository), sessionCubit_(sessionCubit) {
  // Chips and currency options are built from the session's currencies on each read, so their
  // signals are enough. The list gets new pictures without derive(), which keeps the selected row.
  connect(&sessionCubit_, &SessionCubit::stateChanged, this, [this] {
    shown_.setCurrencies(currencies());
    emit filtersChanged();
    emit pendingChanged();
  });
  connect(&export_, &TransactionsExport::runningChanged, this, &TransactionViewModel::exportingChanged);
  connect(&export_, &TransactionsExport::finished, this, toastExport);
}

const QList<CurrencyModel>& TransactionViewModel::currencies() const {
  return sessionCubit_.session().currencyList;
}

QString TransactionViewModel::typeChip() const {
  if (!applied_.type)
    return {};
  return *applied_.type == TransactionFilters::Sent ? QStringLiteral("Sent") : QStringLiteral("Received");
}

QVariantMap TransactionViewModel::dateChip() const {
  QString range;
  if (applied_.start) {
    range = chipDay(*applied_.start);
    if (applied_.end)
      range += QStringLiteral("  >>  ") + chipDay(*applied_.end);
  }
  const QString period = applied_.period ? QString::fromLatin1(PeriodKeys[*applied_.period]) : QString();
  return {{QStringLiteral("range"), range}, {QStringLiteral("period"), period}};
}

QVariantList TransactionViewModel::currencyChip() const {
  QVariantList chips;
  for (const CurrencyKey& key : applied_.currencies) {
    // A chosen currency the session no longer lists keeps a chip without icon or badge, labelled
    // with the name stored in its key.
    QVariantMap chip{{QStringLiteral("label"), QString()}};
    QString label = key.name;
    for (const CurrencyModel& c : currencies()) {
      if (CurrencyKey::of(c) == key) {
        chip.insert(QStringLiteral("icon"), c.icon);
        chip.insert(QStringLiteral("badge"), c.isToken() ? getNetworkImage(c.network, currencies()) : QString());
        // A token named "Coin" with networkId "abc" is labelled "Coin (ABC)"; other currencies
        // show the name alone.
        label = c.name + (c.isToken() ? QStringLiteral(" (") + c.networkId.toUpper() + QLatin1Char(')') : QString());
        break;
      }
    }
    if (applied_.currencies.size() == 1)
      chip.insert(QStringLiteral("label"), label);
    chips.append(chip);
  }
  return chips;
}

QVariantList TransactionViewModel::currencyOptions() const {
  QVariantList options;
  for (const CurrencyModel& c : currencies()) {
    options.append(QVariantMap{
        {QStringLiteral("coin"), c.coin},
        {QStringLiteral("type"), c.type},
        {QStringLiteral("network"), c.network},
        {QStringLiteral("name"), c.name},
        {QStringLiteral("icon"), c.icon},
        {QStringLiteral("badge"), c.isToken() ? getNetworkImage(c.network, currencies()) : QString()},
        {QStringLiteral("chosen"), pending_.currencies.contains(CurrencyKey::of(c))},
    });
  }
  return options;
}

// Reads the stored copy, not the selected row, so the last choice stays readable after
// selectedRow_ has gone back to -1.
QVariantMap TransactionViewModel::details() const {
  if (!chosen_)
    return {};
  return transactionDetails(*chosen_, chosenCurrency_, currencies(), clock().zone);
}

void TransactionViewModel::open() {
  searchText_.clear();
  // Shows the list already held, without the old search, before the new answer arrives.
  derive();
  getTransactions();
}

void TransactionViewModel::getTransactions() {
  load();
}

QCoro::Task<void> TransactionViewModel::load() {
  CoroutineGuard guard(this, repository_, &loads_);
  // This hold and the overlay below are locals of the coroutine, so each way out of it releases
  // them.
  const auto working = loading_.hold();
  // The first load covers the page; later ones keep the list on show while they run.
  std::optional<OverlayScope> busy;
  if (!loaded_ || all_.isEmpty())
    busy.emplace();
  TransactionResponseModel reply = co_await repository_.customersApi().getAllCurrenciesTransaction();
  // Other calls can run during the wait, so the guard is tested before any member is touched.
  if (!guard)
    co_return;
  if (!reply.answered) {
    // all_ and loaded_ stay as they were: after a failed first load historyEmpty() is still false,
    // so a failure is not taken for an empty history.
    loadFailed_ = true;
    emit loadStateChanged();
    co_return;
  }
  all_ = std::move(reply.list);
  // Set before derive(), whose listChanged makes views read historyEmpty(), which depends on
  // loaded_.
  loaded_ = true;
  loadFailed_ = false;
  derive();
  emit loadStateChanged();
}

void TransactionViewModel::searchTransaction(const QString& text) {
  // Repeated text would only derive the same search again and drop the selection.
  if (text == searchText_)
    return;
  searchText_ = text;
  derive();
}

FilterClock TransactionViewModel::clock() const {
  return clock_ ? clock_() : FilterClock{Utils::now(), QTimeZone::systemTimeZone()};
}

QString TransactionViewModel::today() const {
  const FilterClock now = clock();
  // The moment is moved into the zone before the date is taken: 23:30 UTC on 5 March is already 6
  // March one hour to the east.
  return now.now.toTimeZone(now.zone).date().toString(Qt::ISODate);
}

void TransactionViewModel::derive() {
  // Read once, so the filters and the days shown in the rows use the same zone.
  const FilterClock now = clock();
  shown_.reset(searchTransactions(filterTransactions(all_, applied_, now), searchText_), currencies(), now.zone);
  // Row numbers may now stand for other transactions, so the selection is dropped.
  if (selectedRow_ != -1) {
    selectedRow_ = -1;
    emit selectionChanged();
  }
  emit listChanged();
}

void TransactionViewModel::transactionTypeFilter(int index) {
  // The index comes from the page as a plain int and is checked before the cast; Sent is 0 and
  // Received is 1.
  if (index != TransactionFilters::Sent && index != TransactionFilters::Received)
    return;
  pending_.type = TransactionFilters::Type(index);
  emit pendingChanged();
}

void TransactionViewModel::transactionDatePeriodFilter(int index) {
  if (index < TransactionFilters::LastMonth || index > TransactionFilters::LastYear)
    return;
  pending_.choosePeriod(TransactionFilters::Period(index));
  emit pendingChanged();
}

void TransactionViewModel::transactionStartAndEndDateFilter(const QString& start, const QString& end) {
  // Text that is no real day, such as "2024-02-30" or an empty string, becomes an unset day.
  const auto day = [](const QString& text) -> std::optional<QDate> {
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? std::optional(date) : std::nullopt;
  };
  pending_.chooseRange(day(start), day(end));
  emit pendingChanged();
}

void TransactionViewModel::transactionSelectedCurrenciesFilter(const QString& coin, const QString& type,
                                                               const QString& network, const QString& name) {
  pending_.toggleCurrency({coin, type, network, name});
  emit pendingChanged();
}

void TransactionViewModel::onFilterApplied(bool takePending) {
  // filtersChanged is sent only for a real change, but the list is derived either way, since a
  // period filter also depends on the current time.
  if (takePending && applied_ != pending_) {
    applied_ = pending_;
    emit filtersChanged();
  }
  derive();
}

void TransactionViewModel::clearFilter(int chip) {
  switch (chip) {
  case 0:
    applied_.clear(FilterType::transactionType);
    break;
  case 1:
    // One chip shows both the range and the period, so both are cleared.
    applied_.clear(FilterType::startAndEndDate);
    applied_.clear(FilterType::datePeriod);
    break;
  case 2:
    applied_.clear(FilterType::selectedCurrencies);
    break;
  default:
    return;
  }
  // Edits not yet applied are dropped too, so the dialogs open with what the list follows.
  pending_ = applied_;
  emit filtersChanged();
  emit pendingChanged();
  derive();
}

void TransactionViewModel::resetPending() {
  pending_ = applied_;
  emit pendingChanged();
}

bool TransactionViewModel::choose(int row) {
  if (row < 0 || row >= shown_.count())
    return false;
  // A copy, so that the details do not depend on the list, which a later load or filter may
  // replace. It is stored before selectionChanged, on which details() is read again.
  chosen_ = shown_.rows().at(row);
  chosenCurrency_ = currencyOfTransaction(*chosen_, currencies());
  selectedRow_ = row;
  emit selectionChanged();
  return true;
}

void TransactionViewModel::closeDetails() {
  selectedRow_ = -1;
  emit selectionChanged();
}

bool TransactionViewModel::exportCsv(const QUrl& file) {
  // Tested before the path, so a call during a running export shows no error toast.
  if (export_.running())
    return false;
  const QString path = chosenLocalFile(file);
  if (path.isEmpty()) {
    toastExport(false);
    return false;
  }
  return export_.start(shown_.rows(), clock().zone, path);
}

QUrl TransactionViewModel::exportFileSuggestion() const {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The documents folder may be unknown or not exist on disk; the home folder then takes its
  // place.
  if (folder.isEmpty() || !QDir(folder).exists())
    folder = QDir::homePath();
  return QUrl::fromLocalFile(
      QDir(folder).filePath(QStringLiteral("velorapay-history-") + today() + QStringLiteral(".csv")));
}
