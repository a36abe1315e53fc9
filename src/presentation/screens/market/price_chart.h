#pragma once

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QString>

// The price chart of a coin's details: the points of one day or one week built from the
// seven-day hourly series (oldest first), the ranges the chart is drawn over and the texts of
// its axis and crosshair. Pure functions of the series and the clock.
namespace price_chart {

enum class Period { Day, Week };

// One day: the last 24 prices at x 0 to 23, the newest at 23; a shorter series fills the right
// end. Prices of a dollar or more are rounded to cents; smaller ones keep their digits (a
// coin worth a fraction of a cent would otherwise draw as a flat line at 0).
// One week: seven blocks of 24 prices, the newest block at x 6, each plotted at the average of
// the prices it holds; a block without any price is left out rather than plotted as 0.
QList<QPointF> points(const QList<double>& prices, Period period);

double maxX(Period period); // 23 or 6

struct Range {
  double minY = 0;
  double maxY = 0;
};
// The y range to draw: the lowest and highest point, widened around a flat series (all points
// equal, as a stable coin's), which would otherwise have no height to divide by. 0 to 0 for no
// points.
Range yRange(const QList<QPointF>& points);

struct Label {
  int x;
  QString text;
};
// The labels under the chart. One day: the fixed hours "12 AM", "3 AM", ... "9 PM" and "11 PM".
// One week: the weekday of each day, seven days ago at x 0 to yesterday at x 6, in the local
// time of `now`.
QList<Label> bottomLabels(Period period, const QDateTime& now);

// The crosshair's texts for the point at x: "$" and the price in the coin-price form, and when
// it was (the local hour of a day point, counted back from the newest at `now`; the weekday
// and date of a week point).
QString priceText(double price);
QString timeText(Period period, double x, const QDateTime& now);

} // namespace price_chart
