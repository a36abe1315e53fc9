/*
 * Serves the market coins to the view as ready-made texts. The rows arrive already filtered and
 * sorted through setCoins(), which replaces them all in one model reset. The reversed flag comes
 * with them because it affects only the row numbers here, not the order. Texts are made on each
 * data() call, so nothing formatted is stored.
 */
#include "presentation/screens/market/market_list_model.h"

#include "presentation/screens/market/market_sorting.h"
#include "utilities/money_format.h"

#include <QVariantMap>

void MarketListModel::setCoins(QList<MarketModel> coins, bool reversed) {
  // Compared before the old list is overwritten. The signal waits until the reset has ended, so a
  // listener reads the new count.
  const bool countChanges = coins.size() != coins_.size();
  beginResetModel();
  coins_ = std::move(coins);
  reversed_ = reversed;
  endResetModel();
  if (countChanges)
    emit countChanged();
}

int MarketListModel::rowCount(const QModelIndex& parent) const {
  // A flat list: rows have no children, so a valid parent gives 0.
  return parent.isValid() ? 0 : int(coins_.size());
}

QString MarketListModel::changeText(double change) {
  return MoneyFormat::format(change, MoneyFormat::Style::Percent);
}

QVariant MarketListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const MarketModel& m = coins_.at(index.row());
  switch (role) {
  case CoinId:
    return m.id;
  case Number:
    // Numbers the rows on show, not market ranks: a reversed search result of three coins reads 3,
    // 2, 1.
    return rowNumber(index.row(), int(coins_.size()), reversed_);
  case Name:
  case Qt::DisplayRole:
    return m.name;
  case Symbol:
    return m.symbol.toUpper();
  case Picture:
    // The shape the coin picture takes (a currency row): a coin, never a token.
    return QVariantMap{{QStringLiteral("icon"), m.image},
                       {QStringLiteral("coin"), m.symbol.toUpper()},
                       {QStringLiteral("isToken"), false},
                       {QStringLiteral("badge"), QString()}};
  case MarketCap:
    return MoneyFormat::format(m.marketCap, MoneyFormat::Style::Compact, MoneyFormat::Unit::dollar());
  case Price:
    return MoneyFormat::format(m.currentPrice, MoneyFormat::Style::Price, MoneyFormat::Unit::dollar());
  case Change:
    return changeText(m.priceChangePercentage24h);
  case Falling:
    // Tested on the unrounded change, so -0.001 is falling and 0 is not.
    return m.priceChangePercentage24h < 0;
  default:
    return {};
  }
}

QHash<int, QByteArray> MarketListModel::roleNames() const {
  return {{CoinId, "coinId"}, {Number, "number"},       {Name, "name"},   {Symbol, "symbol"}, {Picture, "picture"},
          {MarketCap, "marketCap"}, {Price, "price"}, {Change, "change"}, {Falling, "falling"}};
}
