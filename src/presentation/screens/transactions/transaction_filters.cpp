/*
 * Decides which transactions a list keeps and in what order. The date choice is turned once into a
 * range of seconds, and each row is then tested against that range, the type and the currencies.
 * Search and day grouping are separate passes that take a row list and return another. The
 * choosing methods keep a period and a day range from standing together, and an end day from
 * standing without a start day.
 */
#include "presentation/screens/transactions/transaction_filters.h"

#include "lang/localization.h"
#include "presentation/screens/transactions/transaction_lookups.h"

#include <QHash>
#include <QStringMatcher>

CurrencyKey CurrencyKey::of(const CurrencyModel& c) {
  return {c.coin, c.type, c.network, c.name};
}

// A token is matched by code and network, since the same code can exist on several networks; other
// currencies are matched by coin name alone.
bool CurrencyKey::matches(const TransactionsModel& t) const {
  if (isToken())
    return t.currency().compare(coin, Qt::CaseInsensitive) == 0 &&
           t.assetNetwork().compare(network, Qt::CaseInsensitive) == 0;
  return t.coinName().compare(name, Qt::CaseInsensitive) == 0;
}

bool TransactionFilters::has(FilterType kind) const {
  switch (kind) {
  case FilterType::transactionType:
    return type.has_value();
  case FilterType::selectedCurrencies:
    return !currencies.isEmpty();
  case FilterType::startAndEndDate:
    // The start day alone answers for the range, because chooseRange() never keeps an end without
    // one.
    return start.has_value();
  case FilterType::datePeriod:
    return period.has_value();
  }
  return false;
}

void TransactionFilters::clear(FilterType kind) {
  switch (kind) {
  case FilterType::transactionType:
    type.reset();
    break;
  case FilterType::selectedCurrencies:
    currencies.clear();
    break;
  case FilterType::startAndEndDate:
    start.reset();
    end.reset();
    break;
  case FilterType::datePeriod:
    period.reset();
    break;
  }
}

// A period and a day range exclude each other, so choosing a period drops the range.
void TransactionFilters::choosePeriod(Period p) {
  period = p;
  clear(FilterType::startAndEndDate);
}

void TransactionFilters::chooseRange(std::optional<QDate> first, std::optional<QDate> last) {
  // Days picked in reverse are swapped: 20 March then 5 March becomes 5 to 20 March.
  if (first && last && *last < *first)
    std::swap(first, last);
  start = first;
  // Without a first day the last one is dropped too, and a chosen period then stays in force.
  end = first ? last : std::nullopt;
  if (start)
    period.reset();
}

void TransactionFilters::toggleCurrency(const CurrencyKey& key) {
  // removeAll() returns how many entries it removed; zero means the key was not chosen yet, so it
  // is added.
  if (!currencies.removeAll(key))
    currencies.append(key);
}

// The day depends on the zone: time 82800 is 23:00 on 1 January 1970 in UTC, but already 2 January
// two hours further east.
QDate localDay(const TransactionsModel& t, const QTimeZone& zone) {
  return QDateTime::fromSecsSinceEpoch(t.time, zone).date();
}

namespace {

// The times of the local days the date filters keep, in seconds since 1970: from `first` on,
// before `end`.
struct KeptTimes {
  std::int64_t first;
  std::int64_t end;
};

// The chosen day range, or a period's days on the application's clock (whole calendar months,
// or the calendar year, before the current one), from the start of the first day in the zone
// to the start of the day after the last: nothing when no date filter is set.
std::optional<KeptTimes> keptTimes(const TransactionFilters& filters, const FilterClock& clock) {
  QDate first;
  QDate afterLast;
  // A start day takes precedence over a period. Without an end day the range is that single day:
  // 10 March alone gives 10 March up to, but not including, 11 March.
  if (filters.start) {
    first = *filters.start;
    afterLast = filters.end.value_or(*filters.start).addDays(1);
  } else if (filters.period) {
    // Today is taken in the chosen zone, so near midnight on the first of a month the zone decides
    // which month is current.
    const QDate today = clock.now.toTimeZone(clock.zone).date();
    const QDate thisMonth(today.year(), today.month(), 1);
    afterLast = thisMonth;
    switch (*filters.period) {
    case TransactionFilters::LastMonth:
      // On 17 May this gives 1 April as the first day, with 1 May as the excluded end.
      first = thisMonth.addMonths(-1);
      break;
    case TransactionFilters::LastQuarter:
      first = thisMonth.addMonths(-4);
      break;
    case TransactionFilters::LastYear:
      // The only period that also moves the end: any day in 2024 gives 1 January 2023 up to 1
      // January 2024.
      first = QDate(today.year() - 1, 1, 1);
      afterLast = QDate(today.year(), 1, 1);
      break;
    }
  } else {
    return std::nullopt;
  }
  // Asks the zone for each day's start instead of adding 24 hours, because days on which the
  // clocks change are shorter or longer.
  return KeptTimes{first.startOfDay(clock.zone).toSecsSinceEpoch(),
                   afterLast.startOfDay(clock.zone).toSecsSinceEpoch()};
}

bool hasType(const TransactionsModel& t, TransactionFilters::Type type) {
  return t.category().compare(type == TransactionFilters::Sent ? QLatin1String("send") : QLatin1String("receive"),
                              Qt::CaseInsensitive) == 0;
}

// The filters combine with "and", while the chosen currencies combine with "or": one matching
// currency is enough. An unset filter lets every row through.
bool passesWithin(const TransactionsModel& t, const TransactionFilters& filters,
                  const std::optional<KeptTimes>& times) {
  if (filters.type && !hasType(t, *filters.type))
    return false;
  if (!filters.currencies.isEmpty() && std::none_of(filters.currencies.begin(), filters.currencies.end(),
                                                    [&](const CurrencyKey& c) { return c.matches(t); }))
    return false;
  return !times || (t.time >= times->first && t.time < times->end);
}

} // namespace

// Works out the date range on every call; for a whole list filterTransactions() does it once.
bool passes(const TransactionsModel& t, const TransactionFilters& filters, const FilterClock& clock) {
  return passesWithin(t, filters, keptTimes(filters, clock));
}

TransactionRows filterTransactions(const TransactionRows& all, const TransactionFilters& filters,
                                   const FilterClock& clock) {
  if (filters.isEmpty())
    return all;
  const std::optional<KeptTimes> times = keptTimes(filters, clock);
  return all.where([&](const TransactionsModel& t) { return passesWithin(t, filters, times); });
}

TransactionRows searchTransactions(const TransactionRows& list, const QString& text) {
  const QString q = text.trimmed();
  if (q.isEmpty())
    return list;
  // The two labels are matched once, not once a row, and the text's search table made once.
  const QString sent = QStringLiteral("Sent");
  const bool sentLabel = i18n(sent).contains(q, Qt::CaseInsensitive);
  const bool receivedLabel = i18n(QStringLiteral("Received")).contains(q, Qt::CaseInsensitive);
  const QStringMatcher matcher(q, Qt::CaseInsensitive);
  const auto found = [&](QStringView field) { return matcher.indexIn(field) >= 0; };
  const auto has = [&](const TransactionsModel& t, TransactionTexts::Field field) {
    return t.texts().withView(field, found);
  };
  return list.where([&](const TransactionsModel& t) {
    // The translated label matches on any part of it, the raw category only as a whole. In English
    // "sen" finds sent rows through "Sent", and "send" finds them through the category.
    return (getCategoryText(t.category()) == sent ? sentLabel : receivedLabel) ||
           t.category().compare(q, Qt::CaseInsensitive) == 0 || found(t.currency()) ||
           has(t, TransactionTexts::UserName) || has(t, TransactionTexts::TrId) || has(t, TransactionTexts::From) ||
           has(t, TransactionTexts::To);
  });
}

// Gathers rows of the same day without sorting: days stand in the order they first appear, and
// rows keep their order within a day. Rows on days A, B, A come out as 0, 2, 1.
TransactionRows groupByDay(const TransactionRows& list, const QTimeZone& zone) {
  std::vector<std::vector<qsizetype>> days;
  QHash<QDate, std::size_t> where;
  for (qsizetype row = 0; row < list.size(); ++row) {
    const QDate day = localDay(list.at(row), zone);
    auto found = where.constFind(day);
    if (found == where.constEnd()) {
      // The size is read before the new day is appended, so it is the index that day is about to
      // get.
      found = where.insert(day, days.size());
      days.emplace_back();
    }
    days[*found].push_back(row);
  }
  std::vector<qsizetype> order;
  order.reserve(std::size_t(list.size()));
  for (const std::vector<qsizetype>& day : days)
    order.insert(order.end(), day.begin(), day.end());
  return list.reordered(order);
}
