/*
 * Draws a price series as a gradient line and moves it when the points or their range change.
 * values_ keeps the points in data units and to_ the same points in the unit square, so a new
 * range rescales them without new data. The setters of points and range call retarget(), which
 * makes the line on show the start of a move and the new targets its end; the animation then
 * advances progress_ and asks for repaints. paint() blends both ends through shownNow(), while
 * position() and nearestIndex() read to_, so their answers do not drift during a move.
 */
#include "presentation/screens/market/price_chart_item.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

constexpr double LineWidth = 3;
constexpr double DotRadius = 3.5;
constexpr double AreaOpacity = 0.3;

} // namespace

PriceChartItem::PriceChartItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  move_.setDuration(AnimationMs);
  move_.setStartValue(0.0);
  move_.setEndValue(1.0);
  connect(&move_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    progress_ = value.toDouble();
    update();
  });
}

void PriceChartItem::setPoints(const QVariantList& points) {
  points_ = points;
  values_.clear();
  for (const QVariant& p : points) {
    // A map goes to the branch below even if its variant claims to convert to a point; there a
    // missing x or y counts as 0.
    if (p.canConvert<QPointF>() && p.typeId() != QMetaType::QVariantMap) {
      values_.append(p.toPointF());
    } else {
      const QVariantMap map = p.toMap();
      values_.append({map.value(QStringLiteral("x")).toDouble(), map.value(QStringLiteral("y")).toDouble()});
    }
  }
  retarget();
  emit pointsChanged();
}

void PriceChartItem::setMaxX(double value) {
  if (maxX_ == value)
    return;
  maxX_ = value;
  retarget();
  emit rangeChanged();
}

void PriceChartItem::setMinY(double value) {
  if (minY_ == value)
    return;
  minY_ = value;
  retarget();
  emit rangeChanged();
}

void PriceChartItem::setMaxY(double value) {
  if (maxY_ == value)
    return;
  maxY_ = value;
  retarget();
  emit rangeChanged();
}

void PriceChartItem::setInset(double value) {
  if (inset_ == value)
    return;
  inset_ = value;
  emit rangeChanged();
  // The inset enters only in toItem(), so the unit-square targets still hold and a repaint is
  // enough.
  update();
}

QList<QPointF> PriceChartItem::targets() const {
  QList<QPointF> unit;
  const double spanX = maxX_ > 0 ? maxX_ : 1;
  // With minY 10 and maxY 20 a price of 15 lands at 0.5. Without a positive span each point goes
  // to mid-height, which avoids a division by zero.
  const double spanY = maxY_ - minY_;
  for (const QPointF& p : values_)
    unit.append({p.x() / spanX, spanY > 0 ? (p.y() - minY_) / spanY : 0.5});
  return unit;
}

QList<QPointF> PriceChartItem::shownNow() const {
  // The loop below indexes both lists by the length of to_, so they must match.
  if (from_.size() != to_.size())
    return to_;
  QList<QPointF> now;
  for (qsizetype i = 0; i < to_.size(); ++i)
    now.append(from_[i] + (to_[i] - from_[i]) * progress_);
  return now;
}

void PriceChartItem::retarget() {
  QList<QPointF> next = targets();
  if (next == to_)
    return;
  // The line moves from where it is; a line of another length rises from the bottom.
  QList<QPointF> start = shownNow();
  if (start.size() != next.size()) {
    start = next;
    for (QPointF& p : start)
      p.setY(0);
  }
  // shownNow() had to run before this, as it reads the old from_, to_ and progress_. With
  // progress_ back at 0, a second change straight after, such as minY and then maxY, still starts
  // from the line on screen.
  from_ = start;
  to_ = std::move(next);
  move_.stop();
  progress_ = 0;
  // Before the item is complete or in a window there is nothing to animate, so the line goes
  // straight to its targets.
  if (isComponentComplete() && window())
    move_.start();
  else
    progress_ = 1;
  update();
}

QPointF PriceChartItem::toItem(const QPointF& unit) const {
  const double w = std::max(0.0, width() - 2 * inset_);
  const double h = std::max(0.0, height() - 2 * inset_);
  // Unit y grows upwards and item y downwards, hence 1 - y: at height 112 and inset 6, a unit y of
  // 0.25 is drawn at 6 + 0.75 * 100 = 81.
  return {inset_ + unit.x() * w, inset_ + (1 - unit.y()) * h};
}

QPointF PriceChartItem::position(int index) const {
  if (index < 0 || index >= to_.size())
    return {};
  return toItem(to_[index]);
}

int PriceChartItem::nearestIndex(double itemX) const {
  int best = -1;
  double bestDistance = 0;
  for (int i = 0; i < to_.size(); ++i) {
    const double distance = std::abs(toItem(to_[i]).x() - itemX);
    // The strict comparison keeps the earlier point when two are equally near.
    if (best < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

double PriceChartItem::xPosition(double x) const {
  return toItem({maxX_ > 0 ? x / maxX_ : 0, 0}).x();
}

void PriceChartItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  // The targets do not depend on the item's size, so a resize repaints without starting a move.
  update();
}

void PriceChartItem::paint(QPainter* painter) {
  const double w = width();
  const double h = height();
  if (w <= 2 * inset_ || h <= 2 * inset_)
    return;
  painter->setRenderHint(QPainter::Antialiasing);
  const QRectF plot(inset_, inset_, w - 2 * inset_, h - 2 * inset_);

  // The grid: a line at every whole x, and the border round the plot.
  painter->setPen(QPen(gridColor_, 1));
  painter->setBrush(Qt::NoBrush);
  for (int x = 0; x <= int(std::floor(maxX_)); ++x) {
    const double at = xPosition(x);
    painter->drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
  }
  painter->drawRect(plot);

  QPolygonF line;
  for (const QPointF& unit : shownNow())
    line << toItem(unit);
  if (line.isEmpty())
    return;
  // The gradient spans the plot rather than the line, so a colour belongs to a place across the
  // chart however far the points reach.
  QLinearGradient gradient(plot.topLeft(), plot.topRight());
  gradient.setColorAt(0, QColor::fromRgba(StartColour));
  gradient.setColorAt(1, QColor::fromRgba(EndColour));

  // The area under the line, then the line and its dots.
  QPainterPath area;
  // The outline starts and ends on the plot's bottom edge, below the first and last points.
  area.moveTo(line.first().x(), plot.bottom());
  for (const QPointF& p : line)
    area.lineTo(p);
  area.lineTo(line.last().x(), plot.bottom());
  area.closeSubpath();
  painter->setOpacity(AreaOpacity);
  painter->fillPath(area, gradient);
  // Back to full opacity, or the line and dots would be as faint as the area.
  painter->setOpacity(1);
  painter->setPen(QPen(QBrush(gradient), LineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter->drawPolyline(line);
  painter->setPen(Qt::NoPen);
  painter->setBrush(QBrush(gradient));
  for (const QPointF& p : line)
    painter->drawEllipse(p, DotRadius, DotRadius);
}
