// What the history page does on every keystroke and filter change with a long history (10,000
// and 100,000 transactions): the filters in one pass, then the search; and the day grouping
// and CSV export of the same rows.
#include "data/models/shared_texts.h"
#include "presentation/screens/transactions/transaction_filters.h"
#include "presentation/screens/transactions/transactions_csv.h"

#include <benchmark/benchmark.h>

namespace {

// Builds the same rows on every call, newest first and one hour apart. 10,000 rows reach back
// about 417 days and 100,000 about 11 years, so a filter by date leaves out most of the larger
// list.
TransactionRows history(int transactionCount) {
  static const char* const coins[] = {"btc", "eth", "ltc", "usdt", "usdc"};
  static const char* const categories[] = {"send", "receive", "exchange", "NFT", "Card"};
  const SharedTexts sharing; // as a reply is read: the rows share their currencies' texts
  QList<TransactionsModel> list;
  // The same instant that clock() returns. With the system time instead, the rows inside a period
  // would change from one run to the next.
  const std::int64_t now = QDateTime(QDate(2025, 6, 15), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
  for (int i = 0; i < transactionCount; ++i) {
    TransactionFields t;
    const QString coin = QString::fromLatin1(coins[i % 5]);
    t.currency = coin;
    // Indexes 3 and 4 are usdt and usdc, which become tokens on the Ethereum network; the other
    // three are coins without a network.
    t.coin = i % 5 >= 3 ? QStringLiteral("ETH") : coin.toUpper();
    t.coinName = QStringLiteral("Coin %1").arg(i % 5);
    t.assetType = i % 5 >= 3 ? QStringLiteral("token") : QStringLiteral("coin");
    t.assetNetwork = i % 5 >= 3 ? QStringLiteral("Ethereum") : QString();
    // The remainder by 7 gives 0 to 6, and 5 and 6 wrap to 0 and 1, so "send" and "receive" come
    // up twice as often as the rest.
    t.category = QString::fromLatin1(categories[i % 7 % 5]);
    t.time = now - std::int64_t(i) * 3600;
    // At 100,000 rows the product stays below 792 million. It would overflow an int from about
    // 271,000 rows on.
    t.trId = QStringLiteral("0x%1").arg(i * 7919, 64, 16, QLatin1Char('0'));
    t.from = QStringLiteral("bc1qsender%1").arg(i % 97);
    t.to = QStringLiteral("bc1qreceiver%1").arg(i % 89);
    t.userName = i % 11 == 0 ? QStringLiteral("user%1").arg(i % 13) : QString();
    t.fullAmount = 0.001 * (i % 1000);
    list.append(t);
  }
  return TransactionRows(std::move(list));
}

FilterClock clock() {
  return {QDateTime(QDate(2025, 6, 15), QTime(12, 0), Qt::UTC), QTimeZone("Europe/Berlin")};
}

void FilterTypeCurrencyAndPeriod(benchmark::State& state) {
  const TransactionRows all = history(int(state.range(0)));
  TransactionFilters filters;
  filters.type = TransactionFilters::Received;
  filters.toggleCurrency({QStringLiteral("usdt"), QStringLiteral("token"), QStringLiteral("Ethereum"), {}});
  filters.toggleCurrency({QStringLiteral("BTC"), QStringLiteral("coin"), {}, QStringLiteral("Coin 0")});
  filters.choosePeriod(TransactionFilters::LastQuarter);
  const FilterClock now = clock();
  for (auto _ : state)
    benchmark::DoNotOptimize(filterTransactions(all, filters, now));
}
BENCHMARK(FilterTypeCurrencyAndPeriod)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void FilterByRange(benchmark::State& state) {
  const TransactionRows all = history(int(state.range(0)));
  TransactionFilters filters;
  // These 90 days hold about 2,160 hourly rows and lie within both list sizes, so the larger run
  // adds only rows that are turned away.
  filters.chooseRange(QDate(2024, 12, 1), QDate(2025, 2, 28));
  const FilterClock now = clock();
  for (auto _ : state)
    benchmark::DoNotOptimize(filterTransactions(all, filters, now));
}
BENCHMARK(FilterByRange)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A keystroke: the search over the whole list (a text that matches few rows, and one that
// matches most).
void Search(benchmark::State& state) {
  const TransactionRows all = history(int(state.range(0)));
  // "user7" needs i divisible by 11 with remainder 7 by 13, first at i = 33, which gives 70 names
  // in 10,000 rows.
  const QString text = state.range(1) == 0 ? QStringLiteral("user7") : QStringLiteral("e");
  for (auto _ : state)
    benchmark::DoNotOptimize(searchTransactions(all, text));
}
BENCHMARK(Search)->ArgsProduct({{10'000, 100'000}, {0, 1}})->Unit(benchmark::kMillisecond);

// The time zone is constructed inside the loop, so its cost is part of the figure.
void GroupByDay(benchmark::State& state) {
  const TransactionRows all = history(int(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(groupByDay(all, QTimeZone("Europe/Berlin")));
}
BENCHMARK(GroupByDay)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void ExportCsv(benchmark::State& state) {
  const TransactionRows all = history(int(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(transactionsCsv(all, QTimeZone("Europe/Berlin")));
}
BENCHMARK(ExportCsv)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
