/*
 * Works out which coins the market list shows and in what order. The functions keep no state: a
 * search filters first, then the survivors are sorted, and row numbers follow from position alone.
 */
#include "presentation/screens/market/market_sorting.h"

#include <algorithm>

MarketOrder MarketOrder::chosen(MarketColumn next) const {
  // While no column is chosen, nothing equals next, so the first choice is not reversed. Price
  // twice gives reversed, then Rank starts unreversed.
  return {next, column == next ? !reversed : false};
}

QList<MarketModel> sortedCoins(QList<MarketModel> coins, const MarketOrder& order) {
  const MarketColumn column = order.column.value_or(MarketColumn::Rank);
  // The price and the change list the largest first; "#" and "Market Cap" rank 1 first.
  const bool byRank = column == MarketColumn::Rank || column == MarketColumn::MarketCap;
  // Rank unreversed: true == false, so ascending. Price unreversed: false == false, so descending.
  // Reversing flips either one.
  const bool descending = byRank == order.reversed;
  const auto key = [column](const MarketModel& m) {
    switch (column) {
    case MarketColumn::Price:
      return m.currentPrice;
    case MarketColumn::Change24h:
      return m.priceChangePercentage24h;
    default:
      // Market Cap sorts by rank too, not by the capitalisation figure.
      return static_cast<double>(m.marketCapRank);
    }
  };
  std::stable_sort(coins.begin(), coins.end(), [&](const MarketModel& a, const MarketModel& b) {
    const double ka = key(a);
    const double kb = key(b);
    if (ka != kb)
      return descending ? ka > kb : ka < kb;
    // Equal prices or changes fall back to rank 1 first, even when reversed; equal ranks keep
    // their incoming order through the stable sort.
    return byRank ? false : a.marketCapRank < b.marketCapRank;
  });
  return coins;
}

QList<MarketModel> matchingCoins(const QList<MarketModel>& coins, const QString& query) {
  if (query.isEmpty())
    return coins;
  QList<MarketModel> kept;
  for (const MarketModel& m : coins)
    if (m.name.contains(query, Qt::CaseInsensitive) || m.symbol.contains(query, Qt::CaseInsensitive))
      kept.append(m);
  return kept;
}

QList<MarketModel> shownCoins(const QList<MarketModel>& coins, const QString& query, const MarketOrder& order) {
  return sortedCoins(matchingCoins(coins, query), order);
}

int rowNumber(int index, int count, bool reversed) {
  // With 5 rows, index 0 shows 1, or 5 when reversed; index 4 shows 5, or 1.
  return reversed ? count - index : index + 1;
}
