#pragma once

#include "data/api/models/market_response.h"

#include <QList>
#include <QString>
#include <optional>

// The four sortable columns of the market list, in heading order.
enum class MarketColumn { Rank, MarketCap, Price, Change24h };

// How the market list is ordered: by a chosen column (or rank order while none is), either way.
struct MarketOrder {
  std::optional<MarketColumn> column;
  bool reversed = false;

  // A heading was chosen: the same column again flips the direction, another one starts in its
  // usual direction.
  MarketOrder chosen(MarketColumn next) const;
};

// The coins ordered as `order` says: rank ascending; the price and the 24-hour change with the
// largest first; a reversed order the other way round. Ties keep rank order, so that rows with
// equal figures do not change places between two loads.
QList<MarketModel> sortedCoins(QList<MarketModel> coins, const MarketOrder& order);

// The coins whose name or symbol contains `query` in any case; all of them for an empty query.
QList<MarketModel> matchingCoins(const QList<MarketModel>& coins, const QString& query);

// What the list shows: the coins matching the search, in the chosen order. Every load and every
// change of the search or the order recomputes it from the full list in one step, so the rows
// never show out of the order their headings say.
QList<MarketModel> shownCoins(const QList<MarketModel>& coins, const QString& query, const MarketOrder& order);

// The number a row shows: counted down from the list's length while the order is reversed.
int rowNumber(int index, int count, bool reversed);
