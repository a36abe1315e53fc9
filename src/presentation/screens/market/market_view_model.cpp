/*
 * Loads the market list and one coin's details, and derives from them the rows, figures and chart
 * the page shows. A minute timer calls refresh(), but runs only while the page is shown and not
 * covered. List and detail loads have separate generations, so one kind never outdates the other.
 * Search and order changes rebuild the rows from the full list without a request, and period
 * changes rebuild the chart from the held details in the same way.
 */
#include "presentation/screens/market/market_view_model.h"

#include "data/repositories/repository.h"
#include "lang/localization.h"
#include "state/coroutine_guard.h"
#include "utilities/money_format.h"
#include "utilities/overlay_scope.h"
#include "utilities/toast_service.h"
#include "utilities/utils.h"

#include <QVariantMap>

MarketViewModel::MarketViewModel(Repository& repository, QObject* parent)
    : QObject(parent), repository_(repository), rows_(this) {
  refreshTimer_.setInterval(RefreshIntervalMs);
  connect(&refreshTimer_, &QTimer::timeout, this, &MarketViewModel::refresh);
}

void MarketViewModel::setShown(bool shown) {
  shown_ = shown;
  if (!shown) {
    refreshTimer_.stop();
    return;
  }
  // While covered the timer stays off; setCovered(false) starts it later.
  if (!covered_)
    refreshTimer_.start();
  // The list is read on every opening; a coin left open is shown again from its one-day chart.
  getMarketList();
  // The period is reset before the load, so the held details are already drawn as a one-day chart
  // while the request runs.
  if (detailsShown_) {
    setChartPeriod(int(price_chart::Period::Day));
    getCoinDetails();
  }
}

void MarketViewModel::setCovered(bool covered) {
  covered_ = covered;
  if (covered) {
    // Stopping leaves shown_ alone, which is how uncovering knows whether to start again. The
    // isActive() test keeps a repeated uncover from sending another request.
    refreshTimer_.stop();
  } else if (shown_ && !refreshTimer_.isActive()) {
    refreshTimer_.start();
    refresh(); // what was missed while covered
  }
}

void MarketViewModel::refresh() {
  if (detailsShown_)
    getCoinDetails();
  else
    getMarketList();
}

void MarketViewModel::showList() {
  // The rows and the reversed flag must come from the same order_, or the numbers would run
  // against the sorting.
  rows_.setCoins(shownCoins(fullList_, searchText_, order_), order_.reversed);
}

void MarketViewModel::search(const QString& text) {
  if (text == searchText_)
    return;
  searchText_ = text;
  emit searchTextChanged();
  showList();
}

void MarketViewModel::onFilterClicked(int column) {
  // Range check before the cast: other numbers name no column and would give an order the sorting
  // does not know.
  if (column < int(MarketColumn::Rank) || column > int(MarketColumn::Change24h))
    return;
  order_ = order_.chosen(MarketColumn(column));
  emit orderChanged();
  showList();
}

QCoro::Task<void> MarketViewModel::getMarketList() {
  // A later list load outdates this one, so a slow older reply cannot overwrite newer rows.
  CoroutineGuard guard(this, repository_, &listLoads_);
  const auto working = loading_.hold();
  // The overlay only covers a list with nothing to show yet.
  std::optional<OverlayScope> overlay;
  if (rows_.rowCount() == 0)
    overlay.emplace();
  MarketResponse reply = co_await repository_.customersApi().getMarketsData();
  if (!guard)
    co_return;
  // A failed load keeps the list that the search and the rows work on.
  listFailed_ = reply.status != 1;
  // Sent on success as well, so that an earlier failure is cleared from the page.
  emit listStateChanged();
  if (listFailed_)
    co_return;
  // Replaced only now, then filtered and sorted with the search and order as they stand after the
  // wait.
  fullList_ = std::move(reply.list);
  showList();
}

void MarketViewModel::chooseCoin(const QString& coinId) {
  if (coinId.isEmpty())
    return;
  // Set before getCoinDetails(), which reads the id from here.
  chosenCoinId_ = coinId;
  detailsShown_ = true;
  emit chosenCoinChanged();
  setChartPeriod(int(price_chart::Period::Day));
  getCoinDetails();
}

void MarketViewModel::closeDetails() {
  if (!detailsShown_)
    return;
  // chosenCoinId_ stays set, so a detail load still under way is accepted and held for the next
  // opening.
  detailsShown_ = false;
  emit chosenCoinChanged();
}

void MarketViewModel::expandDescription() {
  if (descriptionExpanded_)
    return;
  descriptionExpanded_ = true;
  emit descriptionExpandedChanged();
}

QCoro::Task<void> MarketViewModel::getCoinDetails() {
  // A copy, because another coin may be chosen during the wait; the check after it compares this
  // copy with the member.
  const QString coinId = chosenCoinId_;
  if (coinId.isEmpty())
    co_return;
  CoroutineGuard guard(this, repository_, &detailLoads_);
  const auto working = loading_.hold();
  std::optional<OverlayScope> overlay;
  // Also true after a failed first load, so trying again shows the overlay again. A refresh of the
  // held coin skips this block: its details stay visible and no overlay appears.
  if (!heldDetails_ || heldCoinId_ != coinId) {
    // Another coin: nothing of the last one stays on show while this one loads.
    heldDetails_.reset();
    heldCoinId_ = coinId;
    descriptionExpanded_ = false;
    emit detailsChanged();
    emit descriptionExpandedChanged();
    // With no details held, this empties the chart, so the last coin's line goes together with its
    // texts.
    graphData();
    overlay.emplace();
  }
  CoinDetailsResponse reply = co_await repository_.customersApi().getCoinDetails(coinId);
  // An answer for a coin no longer chosen changes nothing; its overlay closes all the same.
  if (!guard || coinId != chosenCoinId_)
    co_return;
  if (reply.status == 1 && reply.list) {
    heldDetails_ = std::move(reply.list);
    emit detailsChanged();
    graphData();
  } else {
    // Details already held for this coin stay on show after a failed refresh.
    fToast().toast(i18n(QStringLiteral("Something wrong happened")), ToastService::Error);
  }
}

void MarketViewModel::setChartPeriod(int period) {
  // Anything but day or week is ignored, so period_ always holds one of the two.
  if (period != int(price_chart::Period::Day) && period != int(price_chart::Period::Week))
    return;
  period_ = price_chart::Period(period);
  graphData();
}

void MarketViewModel::graphData() {
  // Points, range and period change together under one chartChanged, so the page never pairs a new
  // line with an old scale.
  points_ = heldDetails_ ? price_chart::points(heldDetails_->sparkline7d.price, period_) : QList<QPointF>();
  range_ = price_chart::yRange(points_);
  emit chartChanged();
}

QVariantMap MarketViewModel::details() const {
  if (!heldDetails_)
    return {};
  const CoinDetailsModel& d = *heldDetails_;
  return {{QStringLiteral("name"), d.name},
          {QStringLiteral("image"), d.image.large},
          {QStringLiteral("price"), price_chart::priceText(d.currentPrice)},
          {QStringLiteral("change"), MarketListModel::changeText(d.priceChangePercentage24h)},
          {QStringLiteral("falling"), d.priceChangePercentage24h < 0},
          {QStringLiteral("description"), Utils::removeUrls(d.description)}};
}

QVariantList MarketViewModel::figures() const {
  if (!heldDetails_)
    return {};
  const CoinDetailsModel& d = *heldDetails_;
  const auto figure = [](const char* title, const QString& value) {
    return QVariantMap{{QStringLiteral("title"), QString::fromLatin1(title)}, {QStringLiteral("value"), value}};
  };
  const auto money = [](const Number& value) {
    return MoneyFormat::format(value, MoneyFormat::Style::Short, MoneyFormat::Unit::dollar());
  };
  return {figure("Market Cap", money(d.marketCap)), figure("24h Volume", money(d.totalVolume)),
          figure("Circulating Supply", MoneyFormat::format(d.circulatingSupply, MoneyFormat::Style::Short))};
}

QVariantList MarketViewModel::chartPoints() const {
  // One clock reading for the whole list, so the times cannot slip by an hour between two points.
  const QDateTime now = Utils::now();
  QVariantList list;
  for (const QPointF& p : points_)
    list.append(QVariantMap{{QStringLiteral("x"), p.x()},
                            {QStringLiteral("y"), p.y()},
                            {QStringLiteral("price"), price_chart::priceText(p.y())},
                            {QStringLiteral("time"), price_chart::timeText(period_, p.x(), now)}});
  return list;
}

QVariantList MarketViewModel::chartLabels() const {
  QVariantList list;
  for (const price_chart::Label& label : price_chart::bottomLabels(period_, Utils::now()))
    list.append(QVariantMap{{QStringLiteral("x"), label.x}, {QStringLiteral("text"), label.text}});
  return list;
}
