#pragma once

#include "data/api/models/coin_details_response.h"
#include "presentation/screens/market/market_list_model.h"
#include "presentation/screens/market/market_sorting.h"
#include "presentation/screens/market/price_chart.h"
#include "state/coroutine_guard.h"
#include "utilities/working_flag.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class Repository;

// The market page: the full market list with its search and sort, and the details of one
// coin with its price chart. One lives in each user session, so the list, the order, the
// search and the chosen coin survive page switches.
class MarketViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the user session owns it")
  Q_PROPERTY(MarketListModel* rows READ rows CONSTANT)
  Q_PROPERTY(int sortColumn READ sortColumn NOTIFY orderChanged) // -1: none chosen
  Q_PROPERTY(bool reversed READ reversed NOTIFY orderChanged)
  Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
  Q_PROPERTY(bool listFailed READ listFailed NOTIFY listStateChanged)
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
  Q_PROPERTY(bool detailsShown READ detailsShown NOTIFY chosenCoinChanged)
  Q_PROPERTY(QString chosenCoinId READ chosenCoinId NOTIFY chosenCoinChanged)
  Q_PROPERTY(bool hasDetails READ hasDetails NOTIFY detailsChanged)
  Q_PROPERTY(QVariantMap details READ details NOTIFY detailsChanged)
  Q_PROPERTY(QVariantList figures READ figures NOTIFY detailsChanged)
  Q_PROPERTY(bool descriptionExpanded READ descriptionExpanded NOTIFY descriptionExpandedChanged)
  Q_PROPERTY(int chartPeriod READ chartPeriod NOTIFY chartChanged)
  Q_PROPERTY(QVariantList chartPoints READ chartPoints NOTIFY chartChanged)
  Q_PROPERTY(double chartMaxX READ chartMaxX NOTIFY chartChanged)
  Q_PROPERTY(double chartMinY READ chartMinY NOTIFY chartChanged)
  Q_PROPERTY(double chartMaxY READ chartMaxY NOTIFY chartChanged)
  Q_PROPERTY(QVariantList chartLabels READ chartLabels NOTIFY chartChanged)

public:
  // While a page shows the list or a coin, it is read again this often.
  static constexpr int RefreshIntervalMs = 60000;

  explicit MarketViewModel(Repository& repository, QObject* parent = nullptr);

  MarketListModel* rows() { return &rows_; }
  int sortColumn() const { return order_.column ? int(*order_.column) : -1; }
  bool reversed() const { return order_.reversed; }
  QString searchText() const { return searchText_; }
  bool listFailed() const { return listFailed_; }
  bool loading() const { return loading_.isOn(); }
  const QList<MarketModel>& fullList() const { return fullList_; }

  bool detailsShown() const { return detailsShown_; }
  QString chosenCoinId() const { return chosenCoinId_; }
  bool hasDetails() const { return heldDetails_.has_value(); }
  const std::optional<CoinDetailsModel>& heldDetails() const { return heldDetails_; }
  // name, image, price ("$" and the price), change ("1.23%"), falling, description (links
  // reduced to their texts), all as plain texts.
  QVariantMap details() const;
  // The figure cards under the chart: {title, value} for "Market Cap", "24h Volume" and
  // "Circulating Supply" (a count of coins, without "$").
  QVariantList figures() const;
  bool descriptionExpanded() const { return descriptionExpanded_; }

  int chartPeriod() const { return int(period_); }
  const QList<QPointF>& points() const { return points_; }
  // {x, y, price, time} for each point: where it is drawn and what its crosshair says.
  QVariantList chartPoints() const;
  double chartMaxX() const { return price_chart::maxX(period_); }
  double chartMinY() const { return range_.minY; }
  double chartMaxY() const { return range_.maxY; }
  QVariantList chartLabels() const; // {x, text}

  // The page is shown or left: while shown, what it shows is read again every minute.
  Q_INVOKABLE void setShown(bool shown);
  // The unlock page is over the wallet: nothing is read again until it is gone.
  void setCovered(bool covered);
  // Reads what the page shows again: the chosen coin's details, otherwise the list.
  Q_INVOKABLE void refresh();
  Q_INVOKABLE void search(const QString& text);
  // A column heading was chosen (0 "#", 1 "Market Cap", 2 "Price (USD)", 3 "24h").
  Q_INVOKABLE void onFilterClicked(int column);
  // A row was chosen: its coin's details are shown (those held at once when they are this
  // coin's), from the one-day chart, and read again.
  Q_INVOKABLE void chooseCoin(const QString& coinId);
  // Back to the list; the held details stay for the next opening of the same coin.
  Q_INVOKABLE void closeDetails();
  Q_INVOKABLE void expandDescription();
  // Chooses the chart period (0 one day, 1 one week) and rebuilds the points for it.
  Q_INVOKABLE void setChartPeriod(int period);

  QCoro::Task<void> getMarketList();
  QCoro::Task<void> getCoinDetails();

signals:
  void orderChanged();
  void searchTextChanged();
  void listStateChanged();
  void loadingChanged();
  void chosenCoinChanged();
  void detailsChanged();
  void descriptionExpandedChanged();
  void chartChanged();

private:
  void showList();
  void graphData();

  Repository& repository_;
  MarketListModel rows_;
  QList<MarketModel> fullList_;
  MarketOrder order_;
  QString searchText_;
  bool listFailed_ = false;
  RequestGenerations listLoads_;
  RequestGenerations detailLoads_;
  WorkingFlag loading_{[this] { emit loadingChanged(); }};

  bool detailsShown_ = false;
  QString chosenCoinId_;
  std::optional<CoinDetailsModel> heldDetails_;
  QString heldCoinId_; // the coin the held details are of
  bool descriptionExpanded_ = false;

  price_chart::Period period_ = price_chart::Period::Day;
  QList<QPointF> points_;
  price_chart::Range range_;

  QTimer refreshTimer_;
  bool shown_ = false;
  bool covered_ = false;
};
