/*
 * Checks how a transaction list is narrowed by period, date range, type and currency, how it is
 * searched and how it is grouped by day. Most tests are tables: each row names a setting and the
 * transactions expected to remain, compared by id so that order counts too. The filter, search and
 * currency tables point by index into one shared history and wallet. The current time and the zone
 * are passed in with each call, so no result depends on the day the tests run.
 */
#include "history_rows.h"
#include "presentation/screens/transactions/transaction_filters.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace history;

namespace {

// Takes "now" as a wall-clock reading in the same zone that is then used to place transactions on
// local days.
FilterClock clockAt(const char* localNow, const char* zone) {
  return {QDateTime::fromSecsSinceEpoch(wall(localNow, zone)), QTimeZone(zone)};
}

// Reduces rows to their ids in list order, so one comparison checks both membership and order.
QStringList ids(const TransactionRows& list) {
  QStringList out;
  for (const TransactionsModel& t : list)
    out.append(t.trId());
  return out;
}

// Both times are wall-clock readings in Tokyo.
struct PeriodCase {
  const char* now;
  TransactionFilters::Period period;
  const char* when;
  bool kept;
};

class Periods : public ::testing::TestWithParam<PeriodCase> {};

// Months are counted across years, on the application's clock, in local time.
TEST_P(Periods, CompareMonthIndexesInLocalTime) {
  const PeriodCase& c = GetParam();
  TransactionFilters filters;
  filters.choosePeriod(c.period);
  const TransactionsModel t = txn("send", "eth", wall(c.when, "Asia/Tokyo"));
  EXPECT_EQ(passes(t, filters, clockAt(c.now, "Asia/Tokyo")), c.kept) << c.now << " " << c.when;
}

// Counting months as year * 12 + month, March 2025 is 24303 and February 2025 is 24302, one apart
// and kept; February 2024 is 24290, thirteen apart and refused although the month name fits. The
// quarter keeps differences 1 to 4: from May 2025, January (4) stays and December (5) goes. The
// current month is in none of these periods, as 1 February shows when now is 2 February.
INSTANTIATE_TEST_SUITE_P(
    Table, Periods,
    ::testing::Values(PeriodCase{"2025-03-10T12:00:00", TransactionFilters::LastMonth, "2025-02-28T23:00:00", true},
                      PeriodCase{"2025-03-10T12:00:00", TransactionFilters::LastMonth, "2024-02-15T12:00:00", false},
                      PeriodCase{"2025-01-10T12:00:00", TransactionFilters::LastMonth, "2024-12-31T23:59:59", true},
                      PeriodCase{"2025-01-10T12:00:00", TransactionFilters::LastMonth, "2025-01-01T00:00:00", false},
                      PeriodCase{"2025-05-02T08:00:00", TransactionFilters::LastQuarter, "2025-01-01T00:00:00", true},
                      PeriodCase{"2025-05-02T08:00:00", TransactionFilters::LastQuarter, "2025-04-30T23:00:00", true},
                      PeriodCase{"2025-05-02T08:00:00", TransactionFilters::LastQuarter, "2024-12-31T23:00:00", false},
                      PeriodCase{"2025-02-02T08:00:00", TransactionFilters::LastQuarter, "2024-10-05T08:00:00", true},
                      PeriodCase{"2025-02-02T08:00:00", TransactionFilters::LastQuarter, "2025-02-01T08:00:00", false},
                      PeriodCase{"2025-01-01T00:30:00", TransactionFilters::LastYear, "2024-12-31T23:30:00", true},
                      PeriodCase{"2025-01-01T00:30:00", TransactionFilters::LastYear, "2023-06-01T00:00:00", false}));

// Sharing the name with the parameterised suite is fine: gtest registers that one as
// Table/Periods.
TEST(Periods, UseTheLocalDayNotTheUtcDay) {
  // 00:30 on 1 March in Tokyo is still February in UTC; with "now" in April, "Last Month" is March.
  TransactionFilters filters;
  filters.choosePeriod(TransactionFilters::LastMonth);
  const TransactionsModel t = txn("send", "eth", wall("2025-03-01T00:30:00", "Asia/Tokyo"));
  EXPECT_TRUE(passes(t, filters, clockAt("2025-04-15T12:00:00", "Asia/Tokyo")));
  // Only the zone differs from the line above. Noon on 15 April lies in April either way, but the
  // payment moves to 15:30 on 28 February, two months back instead of one.
  EXPECT_FALSE(passes(t, filters, clockAt("2025-04-15T12:00:00", "UTC")));
}

struct RangeCase {
  const char* start;
  const char* end; // "" for one picked day
  const char* when;
  bool kept;
};

class Ranges : public ::testing::TestWithParam<RangeCase> {};

// Local days are compared, first and last day included; Berlin's clocks skip 02:00 on
// 31 March 2024, so that day is 23 hours long.
TEST_P(Ranges, KeepEveryLocalDayFromFirstToLast) {
  const RangeCase& c = GetParam();
  TransactionFilters filters;
  // An empty string parses to an invalid date, which is passed on below as "no end", meaning a
  // single picked day.
  const QDate end = QDate::fromString(QString::fromLatin1(c.end), Qt::ISODate);
  filters.chooseRange(QDate::fromString(QString::fromLatin1(c.start), Qt::ISODate),
                      end.isValid() ? std::optional(end) : std::nullopt);
  const TransactionsModel t = txn("receive", "btc", wall(c.when, "Europe/Berlin"));
  EXPECT_EQ(passes(t, filters, clockAt("2024-06-01T12:00:00", "Europe/Berlin")), c.kept) << c.when;
}

// The case at midnight on 1 April guards the short day. Adding 24 hours to midnight on 31 March
// gives 01:00 on 1 April in Berlin, so a range measured in seconds would wrongly keep that
// transaction; comparing dates does not.
INSTANTIATE_TEST_SUITE_P(Table, Ranges,
                         ::testing::Values(RangeCase{"2024-03-03", "2024-03-05", "2024-03-05T14:00:00", true},
                                           RangeCase{"2024-03-03", "2024-03-05", "2024-03-04T09:00:00", true},
                                           RangeCase{"2024-03-03", "2024-03-05", "2024-03-03T00:00:00", true},
                                           RangeCase{"2024-03-03", "2024-03-05", "2024-03-05T23:59:59", true},
                                           RangeCase{"2024-03-03", "2024-03-05", "2024-03-02T23:59:59", false},
                                           RangeCase{"2024-03-03", "2024-03-05", "2024-03-06T00:00:00", false},
                                           RangeCase{"2024-03-31", "", "2024-03-31T00:00:00", true},
                                           RangeCase{"2024-03-31", "", "2024-03-31T03:30:00", true},
                                           RangeCase{"2024-03-31", "", "2024-03-31T23:59:00", true},
                                           RangeCase{"2024-03-31", "", "2024-04-01T00:00:00", false},
                                           RangeCase{"2024-03-31", "", "2024-03-30T23:59:00", false},
                                           // Picked the other way round: the same span.
                                           RangeCase{"2024-03-05", "2024-03-03", "2024-03-04T09:00:00", true}));

// The tables below refer to these rows by position, so a row inserted in the middle shifts their
// expectations. The two last rows are the same token code on different networks, and both carry
// ETH as their coin.
const QList<TransactionFields> HistoryFields{
    txn("send", "eth", at("2024-03-01T10:00:00"), 1, "me"),
    txn("receive", "btc", at("2024-03-02T10:00:00"), 2, "them"),
    txn("exchange", "eth", at("2024-03-03T10:00:00"), 3, "me"),
    txn("receive", "eth", at("2024-03-04T10:00:00"), 4, "them"),
    token("send", "usdt", "Tron", at("2024-03-05T10:00:00")),
    token("receive", "usdt", "Ethereum", at("2024-03-06T10:00:00")),
};
// Must stay below HistoryFields: objects at namespace scope in one file are initialised in the
// order they are defined.
const QList<TransactionsModel> History = records(HistoryFields);
// Entries 2 and 3 share the code USDT and differ in network. The spelling "Token" in the last one
// makes sure that the case of the type does not matter when it is matched to a transaction.
const QList<CurrencyModel> Wallet{currency("BTC", "Bitcoin"), currency("ETH", "Ethereum"),
                                  currency("USDT", "Tether", "token", "Tron"),
                                  currency("USDT", "Tether", "Token", "Ethereum")};

// The function receives filters in their default state and changes just what the case is about.
struct FilterCase {
  const char* name;
  std::function<void(TransactionFilters&)> set;
  QStringList kept;
};

class Filters : public ::testing::TestWithParam<FilterCase> {};

TEST_P(Filters, KeepWhatPassesEveryFilterInListOrder) {
  TransactionFilters filters;
  GetParam().set(filters);
  EXPECT_EQ(ids(filterTransactions(History, filters, clockAt("2024-06-01T12:00:00", "UTC"))), GetParam().kept);
}

// Currencies widen each other, while different filters narrow: BTC or USDT on Tron keeps rows 1
// and 4, and adding Sent leaves row 4. An exchange belongs to neither Sent nor Received, so row 2
// is missing from both. USDT on Ethereum finds row 5 and not row 4, which has the same code on
// Tron.
INSTANTIATE_TEST_SUITE_P(
    Table, Filters,
    ::testing::Values(FilterCase{"none", [](TransactionFilters&) {}, ids(History)},
                      FilterCase{"sent: no exchange",
                                 [](TransactionFilters& f) { f.type = TransactionFilters::Sent; },
                                 {History[0].trId(), History[4].trId()}},
                      FilterCase{"received",
                                 [](TransactionFilters& f) { f.type = TransactionFilters::Received; },
                                 {History[1].trId(), History[3].trId(), History[5].trId()}},
                      FilterCase{"two currencies",
                                 [](TransactionFilters& f) {
                                   f.toggleCurrency(CurrencyKey::of(Wallet[0]));
                                   f.toggleCurrency(CurrencyKey::of(Wallet[2]));
                                 },
                                 {History[1].trId(), History[4].trId()}},
                      FilterCase{"two currencies, sent",
                                 [](TransactionFilters& f) {
                                   f.toggleCurrency(CurrencyKey::of(Wallet[0]));
                                   f.toggleCurrency(CurrencyKey::of(Wallet[2]));
                                   f.type = TransactionFilters::Sent;
                                 },
                                 {History[4].trId()}},
                      FilterCase{"received in a currency with no receive: nothing",
                                 [](TransactionFilters& f) {
                                   f.toggleCurrency(CurrencyKey::of(Wallet[2]));
                                   f.type = TransactionFilters::Received;
                                 },
                                 {}},
                      FilterCase{"a token by its network",
                                 [](TransactionFilters& f) { f.toggleCurrency(CurrencyKey::of(Wallet[3])); },
                                 {History[5].trId()}},
                      FilterCase{"range and type",
                                 [](TransactionFilters& f) {
                                   // The range alone would keep rows 1, 2 and 3; the type then
                                   // drops row 2, the exchange.
                                   f.chooseRange(QDate(2024, 3, 2), QDate(2024, 3, 4));
                                   f.type = TransactionFilters::Received;
                                 },
                                 {History[1].trId(), History[3].trId()}}),
    [](const auto& info) {
      // Each run of characters that gtest does not accept in a name becomes one underscore: "sent:
      // no exchange" turns into "sent_no_exchange". Names must stay distinct after this.
      QString name = QString::fromLatin1(info.param.name);
      name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
      return name.toStdString();
    });

TEST(Filters, KeepDistinctTransactionsOfTheSameTimeAndSender) {
  // Two payments in the same second from the same address are two rows, not one.
  TransactionFields other = txn("send", "eth", 1000, 2, "me");
  // The builder would give both rows the id "tx-send-1000", so the second gets its own id to be a
  // different transaction.
  other.trId = QStringLiteral("other");
  const QList<TransactionsModel> list{txn("send", "eth", 1000, 1, "me"), other};
  TransactionFilters filters;
  filters.type = TransactionFilters::Sent;
  EXPECT_EQ(filterTransactions(list, filters, clockAt("2024-06-01T12:00:00", "UTC")).size(), 2);
}

// Whichever is chosen last wins: choosing a period clears both ends of the range, and choosing a
// range clears the period.
TEST(Filters, PeriodAndRangeExcludeEachOther) {
  TransactionFilters filters;
  filters.chooseRange(QDate(2024, 3, 3), QDate(2024, 3, 5));
  filters.choosePeriod(TransactionFilters::LastYear);
  EXPECT_FALSE(filters.start);
  EXPECT_FALSE(filters.end);
  filters.chooseRange(QDate(2024, 3, 3), std::nullopt);
  EXPECT_FALSE(filters.period);
  EXPECT_EQ(filters.start, QDate(2024, 3, 3));
}

TEST(CurrencyKeys, SurviveASessionRefresh) {
  TransactionFilters filters;
  filters.toggleCurrency(CurrencyKey::of(Wallet[2]));
  // The session read again: the same currency with another balance, price and icon.
  CurrencyModel again = Wallet[2];
  again.balance = Number(12.5);
  again.icon = QStringLiteral("https://img/new.png");
  // The key must ignore the case of the type as well as the balance and icon, or the toggle below
  // would add a second entry instead of removing the first.
  again.type = QStringLiteral("TOKEN");
  filters.toggleCurrency(CurrencyKey::of(again));
  EXPECT_TRUE(filters.currencies.isEmpty()) << "deselected, not added twice";
  filters.toggleCurrency(CurrencyKey::of(again));
  filters.toggleCurrency(CurrencyKey::of(Wallet[3])); // same code, other network: another currency
  EXPECT_EQ(filters.currencies.size(), 2);
}

// The numbers are positions in the shared history.
struct SearchCase {
  const char* text;
  QList<int> kept;
};

class Search : public ::testing::TestWithParam<SearchCase> {};

TEST_P(Search, FindsByCategoryCurrencyIdAddressUsernameOrLabel) {
  // A copy, so that the user name given to row 3 does not reach the other tests.
  QList<TransactionFields> fields = HistoryFields;
  fields[3].userName = QStringLiteral("Alice");
  const QList<TransactionsModel> list = records(fields);
  QList<TransactionsModel> expected;
  for (int i : GetParam().kept)
    expected.append(list[i]);
  EXPECT_EQ(ids(searchTransactions(list, QString::fromUtf8(GetParam().text))), ids(expected)) << GetParam().text;
}

// Upper and lower case are treated alike. "usd" finds both tokens by part of their code.
// "received" is not in the category "receive" or in the ids, so it can match only through the
// label. Text of blanks alone counts as no search and keeps the whole list.
INSTANTIATE_TEST_SUITE_P(Table, Search,
                         ::testing::Values(SearchCase{"send", {0, 4}}, SearchCase{"Send", {0, 4}},
                                           SearchCase{"btc", {1}}, SearchCase{"BTC", {1}}, SearchCase{"usd", {4, 5}},
                                           SearchCase{"alice", {3}},
                                           SearchCase{"received", {1, 3, 5}}, // the label shown
                                           SearchCase{"them", {1, 3}},        // the sender's address
                                           SearchCase{"tx-exchange", {2}},    // the transaction id
                                           SearchCase{"  ", {0, 1, 2, 3, 4, 5}}, SearchCase{"doge", {}}));

TEST(DayGroups, FollowLocalDaysInFirstAppearanceOrder) {
  const QList<TransactionsModel> list{
      txn("send", "eth", wall("2024-03-05T23:59:00", "Europe/Berlin")),
      txn("send", "eth", wall("2024-03-06T00:01:00", "Europe/Berlin")), // just after midnight: a new day
      txn("send", "eth", wall("2024-03-05T08:00:00", "Europe/Berlin")),
  };
  // The first row opens 5 March and the second opens 6 March; the third goes back to the group of
  // 5 March, which gives the order 0, 2, 1. A group thus stands where its first row stood, and
  // rows inside it keep their order.
  EXPECT_EQ(ids(groupByDay(list, QTimeZone("Europe/Berlin"))),
            (QStringList{list[0].trId(), list[2].trId(), list[1].trId()}));
  // In UTC all three fall on 5 March.
  EXPECT_EQ(ids(groupByDay(list, QTimeZone("UTC"))), ids(list));
}

} // namespace
