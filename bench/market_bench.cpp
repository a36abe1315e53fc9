// What the market page recomputes on every keystroke of the search and every heading chosen
// (the shown list from the full one), and on every period chosen (the chart's points), at the
// size of a long market list.

#include "presentation/screens/market/market_sorting.h"
#include "presentation/screens/market/price_chart.h"

#include <benchmark/benchmark.h>

namespace {

QList<MarketModel> coins(int count) {
  QList<MarketModel> list;
  for (int i = 0; i < count; ++i) {
    MarketModel m;
    m.id = QStringLiteral("coin-%1").arg(i);
    m.symbol = QStringLiteral("c%1").arg(i);
    m.name = QStringLiteral("Coin number %1").arg(i);
    m.marketCapRank = i + 1;
    m.currentPrice = 1000.0 / (1 + i % 37);
    m.priceChangePercentage24h = (i % 11) - 5.0;
    list.append(m);
  }
  return list;
}

void BM_ShownCoins(benchmark::State& state) {
  const QList<MarketModel> full = coins(int(state.range(0)));
  const MarketOrder order{MarketColumn::Price, true};
  const QString query = state.range(1) ? QStringLiteral("number 1") : QString();
  for (auto _ : state)
    benchmark::DoNotOptimize(shownCoins(full, query, order));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ShownCoins)->Args({250, 0})->Args({250, 1})->Args({2500, 0})->Args({2500, 1});

void BM_ChartPoints(benchmark::State& state) {
  QList<double> prices;
  for (int i = 0; i < 168; ++i)
    prices.append(40000 + (i % 13) * 17.25);
  const auto period = state.range(0) ? price_chart::Period::Week : price_chart::Period::Day;
  for (auto _ : state) {
    const QList<QPointF> points = price_chart::points(prices, period);
    benchmark::DoNotOptimize(price_chart::yRange(points));
  }
}
BENCHMARK(BM_ChartPoints)->Arg(0)->Arg(1);

} // namespace
