#include "presentation/screens/transactions/transaction_filters.h"

#include "lang/localization.h"
#include "presentation/screens/transactions/transaction_lookups.h"

#include <QHash>

CurrencyKey CurrencyKey::of(const CurrencyModel& c) {
  return {c.coin, c.type, c.network, c.name};
}

bool CurrencyKey::matches(const TransactionsModel& t) const {
  if (isToken())
    return t.currency.compare(coin, Qt::CaseInsensitive) == 0 &&
           t.assetNetwork.compare(network, Qt::CaseInsensitive) == 0;
  return t.coinName.compare(name, Qt::CaseInsensitive) == 0;
}

bool TransactionFilters::has(FilterType kind) const {
  switch (kind) {
  case FilterType::transactionType: return type.has_value();
  case FilterType::selectedCurrencies: return !currencies.isEmpty();
  case FilterType::startAndEndDate: return start.has_value();
  case FilterType::datePeriod: return period.has_value();
  }
  return false;
}

void TransactionFilters::clear(FilterType kind) {
  switch (kind) {
  case FilterType::transactionType: type.reset(); break;
  case FilterType::selectedCurrencies: currencies.clear(); break;
  case FilterType::startAndEndDate:
    start.reset();
    end.reset();
    break;
  case FilterType::datePeriod: period.reset(); break;
  }
}

void TransactionFilters::choosePeriod(Period p) {
  period = p;
  clear(FilterType::startAndEndDate);
}

void TransactionFilters::chooseRange(std::optional<QDate> first, std::optional<QDate> last) {
  if (first && last && *last < *first)
    std::swap(first, last);
  start = first;
  end = first ? last : std::nullopt;
  if (start)
    period.reset();
}

void TransactionFilters::toggleCurrency(const CurrencyKey& key) {
  if (!currencies.removeAll(key))
    currencies.append(key);
}

int monthIndex(QDate date) {
  return 12 * date.year() + date.month();
}

QDate localDay(const TransactionsModel& t, const QTimeZone& zone) {
  return QDateTime::fromSecsSinceEpoch(t.time, zone).date();
}

namespace {

bool inPeriod(QDate day, TransactionFilters::Period period, QDate today) {
  const int months = monthIndex(today) - monthIndex(day);
  switch (period) {
  case TransactionFilters::LastMonth: return months == 1;
  case TransactionFilters::LastQuarter: return months >= 1 && months <= 4;
  case TransactionFilters::LastYear: return today.year() - day.year() == 1;
  }
  return false;
}

bool hasType(const TransactionsModel& t, TransactionFilters::Type type) {
  const QString category = t.category.toLower();
  return category == (type == TransactionFilters::Sent ? QLatin1String("send") : QLatin1String("receive"));
}

bool contains(const QString& field, const QString& text) {
  return field.contains(text, Qt::CaseInsensitive);
}

} // namespace

bool passes(const TransactionsModel& t, const TransactionFilters& filters, const FilterClock& clock) {
  if (filters.type && !hasType(t, *filters.type))
    return false;
  if (!filters.currencies.isEmpty() &&
      std::none_of(filters.currencies.begin(), filters.currencies.end(),
                   [&](const CurrencyKey& c) { return c.matches(t); }))
    return false;
  if (!filters.period && !filters.start)
    return true;
  const QDate day = localDay(t, clock.zone);
  if (filters.period && !inPeriod(day, *filters.period, clock.now.toTimeZone(clock.zone).date()))
    return false;
  if (filters.start && (day < *filters.start || day > filters.end.value_or(*filters.start)))
    return false;
  return true;
}

QList<TransactionsModel> filterTransactions(const QList<TransactionsModel>& all, const TransactionFilters& filters,
                                            const FilterClock& clock) {
  if (filters.isEmpty())
    return all;
  QList<TransactionsModel> kept;
  for (const TransactionsModel& t : all)
    if (passes(t, filters, clock))
      kept.append(t);
  return kept;
}

QList<TransactionsModel> searchTransactions(const QList<TransactionsModel>& list, const QString& text) {
  const QString q = text.trimmed();
  if (q.isEmpty())
    return list;
  // The two labels are looked up once, not once a row.
  QHash<QString, QString> labels;
  for (const QString& key : {QStringLiteral("Sent"), QStringLiteral("Received")})
    labels.insert(key, i18n(key));
  QList<TransactionsModel> found;
  for (const TransactionsModel& t : list) {
    if (t.category.compare(q, Qt::CaseInsensitive) == 0 || contains(t.currency, q) || contains(t.trId, q) ||
        contains(t.from, q) || contains(t.to, q) || contains(t.userName, q) ||
        contains(labels.value(getCategoryText(t.category)), q))
      found.append(t);
  }
  return found;
}

std::vector<TimedCurrencyTransactionResult> groupByDay(const QList<TransactionsModel>& list, const QTimeZone& zone) {
  std::vector<TimedCurrencyTransactionResult> groups;
  QHash<QString, std::size_t> where;
  for (const TransactionsModel& t : list) {
    const QString day = localDay(t, zone).toString(Qt::ISODate);
    auto found = where.constFind(day);
    if (found == where.constEnd()) {
      found = where.insert(day, groups.size());
      groups.push_back({day, {}});
    }
    groups[*found].transactions.append(t);
  }
  return groups;
}
