#pragma once

#include "data/api/models/market_response.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The rows the market list shows, formatted for the view: each row's number (which counts
// down while the order is reversed), picture, symbol, market capitalisation, price and
// 24-hour change.
class MarketListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the market view model owns it")
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
  enum Role { CoinId = Qt::UserRole + 1, Number, Name, Symbol, Picture, MarketCap, Price, Change, Falling };

  using QAbstractListModel::QAbstractListModel;

  void setCoins(QList<MarketModel> coins, bool reversed);
  const QList<MarketModel>& coins() const { return coins_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // "-0.50%", "0.00%": the change with exactly two decimals.
  static QString changeText(double change);

signals:
  void countChanged();

private:
  QList<MarketModel> coins_;
  bool reversed_ = false;
};
