/*
 * Turns a coin's price series, oldest first and one price per hour, into chart points, axis limits
 * and texts. A day is drawn as up to 24 single prices at x 0 to 23, a week as up to seven daily
 * averages at x 0 to 6. The newest price always belongs to the rightmost x, and timeText() counts
 * back from there. The current time is passed in by the caller.
 */
#include "presentation/screens/market/price_chart.h"

#include "utilities/money_format.h"
#include "utilities/utils.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace price_chart {

namespace {

constexpr int HoursPerDay = 24;
constexpr int DaysPerWeek = 7;

double dayPrice(double price) {
  // Beyond 1e21 the cents are no longer held; under a dollar they are most of the price.
  if (std::abs(price) < 1 || std::abs(price) >= 1e21)
    return price;
  // Rounds to cents: 12.346 becomes 1235 / 100 = 12.35.
  return std::round(price * 100) / 100;
}

} // namespace

QList<QPointF> points(const QList<double>& prices, Period period) {
  const qsizetype n = prices.size();
  QList<QPointF> result;
  if (period == Period::Day) {
    // A short series is set against the right edge: 10 prices take x 14 to 23, and the hours
    // before stay empty.
    const qsizetype count = std::min<qsizetype>(n, HoursPerDay);
    for (qsizetype i = 0; i < count; ++i)
      result.append({double(HoursPerDay - count + i), dayPrice(prices[n - count + i])});
    return result;
  }
  // Blocks are counted back from the newest price, so that the last block is the last day
  // whatever the series' length.
  const qsizetype start = n - HoursPerDay * DaysPerWeek;
  for (int day = 0; day < DaysPerWeek; ++day) {
    // Clamping cuts blocks that begin before the series. With 50 prices start is -118: days 0 to 3
    // are empty, day 4 covers prices 0 and 1, day 5 covers 2 to 25 and day 6 covers 26 to 49.
    const qsizetype from = std::max<qsizetype>(0, start + day * HoursPerDay);
    const qsizetype to = std::max<qsizetype>(0, start + (day + 1) * HoursPerDay);
    if (to <= from)
      continue;
    double sum = 0;
    for (qsizetype i = from; i < to; ++i)
      sum += prices[i];
    // Divides by the prices actually in the block, so a partly filled day is still a true average.
    // Skipped days leave their x unused.
    result.append({double(day), sum / double(to - from)});
  }
  return result;
}

double maxX(Period period) {
  return period == Period::Day ? HoursPerDay - 1 : DaysPerWeek - 1;
}

Range yRange(const QList<QPointF>& points) {
  if (points.isEmpty())
    return {};
  // Starting from the first point rather than 0 keeps the range tight around the prices.
  Range range{points.first().y(), points.first().y()};
  for (const QPointF& p : points) {
    range.minY = std::min(range.minY, p.y());
    range.maxY = std::max(range.maxY, p.y());
  }
  // Equal limits would leave the axis without height. A flat 200 gives 198 to 202; a flat 0 gives
  // -1 to 1, as one percent of 0 adds nothing.
  if (range.maxY == range.minY) {
    // A flat line is drawn across the middle: one percent of the price above and below it.
    const double pad = range.minY == 0 ? 1 : std::abs(range.minY) * 0.01;
    range.minY -= pad;
    range.maxY += pad;
  }
  return range;
}

QList<Label> bottomLabels(Period period, const QDateTime& now) {
  if (period == Period::Day) {
    return {{0, QStringLiteral("12 AM")}, {3, QStringLiteral("3 AM")},  {6, QStringLiteral("6 AM")},
            {9, QStringLiteral("9 AM")},  {12, QStringLiteral("12 PM")}, {15, QStringLiteral("3 PM")},
            {18, QStringLiteral("6 PM")}, {21, QStringLiteral("9 PM")},  {23, QStringLiteral("11 PM")}};
  }
  const QDate today = now.toLocalTime().date();
  QList<Label> labels;
  // x 0 is seven days ago and x 6 is yesterday, the same days timeText() names. Noon keeps each
  // time clear of midnight, which a clock change can skip.
  for (int x = 0; x < DaysPerWeek; ++x)
    labels.append({x, Utils::getMonthName(QDateTime(today.addDays(x - DaysPerWeek), QTime(12, 0)))});
  return labels;
}

QString priceText(double price) {
  return MoneyFormat::format(price, MoneyFormat::Style::Price, MoneyFormat::Unit::dollar());
}

QString timeText(Period period, double x, const QDateTime& now) {
  const QDateTime local = now.toLocalTime();
  if (period == Period::Day) {
    // x 23 is the current hour and each step left is one hour earlier: at 14:35, x 20 gives 11:00.
    const QDateTime at = local.addSecs(-qint64(std::lround(maxX(period) - x)) * 3600);
    return at.toString(QStringLiteral("HH:00"));
  }
  const QDate day = local.date().addDays(qint64(std::lround(x)) - DaysPerWeek);
  return Utils::getMonthName(QDateTime(day, QTime(12, 0))) + QLatin1Char(' ') +
         QLocale(QLocale::English).toString(day, QStringLiteral("d MMM"));
}

} // namespace price_chart
