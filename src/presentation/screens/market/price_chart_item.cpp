#include "presentation/screens/market/price_chart_item.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <algorithm>
#include <cmath>

namespace {

constexpr double LineWidth = 3;
constexpr double DotRadius = 3.5;
constexpr int DotSegments = 12;
constexpr double AreaOpacity = 0.3;

QColor blend(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Vertex colours are premultiplied by their alpha.
void setVertex(QSGGeometry::ColoredPoint2D& v, const QPointF& at, const QColor& colour, double alpha) {
  const auto channel = [alpha](double c) { return uchar(std::lround(c * alpha * 255)); };
  v.set(float(at.x()), float(at.y()), channel(colour.redF()), channel(colour.greenF()), channel(colour.blueF()),
        uchar(std::lround(alpha * 255)));
}

QSGGeometryNode* coloredNode(int vertices, QSGGeometry::DrawingMode mode) {
  auto* node = new QSGGeometryNode;
  auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), vertices);
  geometry->setDrawingMode(mode);
  node->setGeometry(geometry);
  node->setFlag(QSGNode::OwnsGeometry);
  node->setMaterial(new QSGVertexColorMaterial);
  node->setFlag(QSGNode::OwnsMaterial);
  return node;
}

} // namespace

PriceChartItem::PriceChartItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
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
    if (p.canConvert<QPointF>() && p.typeId() != QMetaType::QVariantMap) {
      values_.append(p.toPointF());
    } else {
      const QVariantMap map = p.toMap();
      values_.append({map.value(QStringLiteral("x")).toDouble(), map.value(QStringLiteral("y")).toDouble()});
    }
  }
  emit pointsChanged();
  retarget();
}

void PriceChartItem::setMaxX(double value) {
  if (maxX_ == value)
    return;
  maxX_ = value;
  emit rangeChanged();
  retarget();
}

void PriceChartItem::setMinY(double value) {
  if (minY_ == value)
    return;
  minY_ = value;
  emit rangeChanged();
  retarget();
}

void PriceChartItem::setMaxY(double value) {
  if (maxY_ == value)
    return;
  maxY_ = value;
  emit rangeChanged();
  retarget();
}

void PriceChartItem::setInset(double value) {
  if (inset_ == value)
    return;
  inset_ = value;
  emit rangeChanged();
  update();
}

QList<QPointF> PriceChartItem::targets() const {
  QList<QPointF> unit;
  const double spanX = maxX_ > 0 ? maxX_ : 1;
  const double spanY = maxY_ - minY_;
  for (const QPointF& p : values_)
    unit.append({p.x() / spanX, spanY > 0 ? (p.y() - minY_) / spanY : 0.5});
  return unit;
}

QList<QPointF> PriceChartItem::shownNow() const {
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
  from_ = start;
  to_ = std::move(next);
  move_.stop();
  progress_ = 0;
  if (isComponentComplete() && window())
    move_.start();
  else
    progress_ = 1;
  update();
}

QPointF PriceChartItem::toItem(const QPointF& unit) const {
  const double w = std::max(0.0, width() - 2 * inset_);
  const double h = std::max(0.0, height() - 2 * inset_);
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
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  update();
}

QSGNode* PriceChartItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  // Rebuilt on every frame it changes: a few hundred vertices at most.
  delete old;
  auto* root = new QSGNode;
  const double w = width();
  const double h = height();
  if (w <= 2 * inset_ || h <= 2 * inset_)
    return root;

  // The grid: a line at every whole x, and the border round the plot.
  const int columns = int(std::floor(maxX_));
  auto* grid = new QSGGeometryNode;
  auto* gridGeometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 2 * (columns + 1) + 8);
  gridGeometry->setDrawingMode(QSGGeometry::DrawLines);
  gridGeometry->setLineWidth(1);
  auto* g = gridGeometry->vertexDataAsPoint2D();
  const float top = float(inset_);
  const float bottom = float(h - inset_);
  const float left = float(inset_);
  const float right = float(w - inset_);
  int k = 0;
  for (int x = 0; x <= columns; ++x) {
    const float at = float(xPosition(x));
    g[k++].set(at, top);
    g[k++].set(at, bottom);
  }
  const float corners[4][4] = {{left, top, right, top}, {right, top, right, bottom},
                               {right, bottom, left, bottom}, {left, bottom, left, top}};
  for (const auto& c : corners) {
    g[k++].set(c[0], c[1]);
    g[k++].set(c[2], c[3]);
  }
  grid->setGeometry(gridGeometry);
  grid->setFlag(QSGNode::OwnsGeometry);
  auto* gridMaterial = new QSGFlatColorMaterial;
  gridMaterial->setColor(gridColor_);
  grid->setMaterial(gridMaterial);
  grid->setFlag(QSGNode::OwnsMaterial);
  root->appendChildNode(grid);

  QList<QPointF> line;
  for (const QPointF& unit : shownNow())
    line.append(toItem(unit));
  if (line.isEmpty())
    return root;
  const QColor start = QColor::fromRgba(StartColour);
  const QColor end = QColor::fromRgba(EndColour);
  const auto colourAt = [&](double itemX) { return blend(start, end, std::clamp((itemX - left) / (right - left), 0.0, 1.0)); };

  // The area under the line.
  auto* area = coloredNode(int(2 * line.size()), QSGGeometry::DrawTriangleStrip);
  auto* a = area->geometry()->vertexDataAsColoredPoint2D();
  for (qsizetype i = 0; i < line.size(); ++i) {
    setVertex(a[2 * i], line[i], colourAt(line[i].x()), AreaOpacity);
    setVertex(a[2 * i + 1], {line[i].x(), bottom}, colourAt(line[i].x()), AreaOpacity);
  }
  root->appendChildNode(area);

  // The line: one quad per segment; the dots cover the joints.
  const qsizetype segments = line.size() - 1;
  auto* stroke = coloredNode(int(std::max<qsizetype>(segments, 0) * 6), QSGGeometry::DrawTriangles);
  auto* s = stroke->geometry()->vertexDataAsColoredPoint2D();
  for (qsizetype i = 0; i < segments; ++i) {
    const QPointF p = line[i];
    const QPointF q = line[i + 1];
    const QPointF d = q - p;
    const double length = std::hypot(d.x(), d.y());
    const QPointF n = length > 0 ? QPointF(-d.y() / length, d.x() / length) * (LineWidth / 2) : QPointF(0, LineWidth / 2);
    const QPointF quad[6] = {p + n, p - n, q + n, q + n, p - n, q - n};
    for (int j = 0; j < 6; ++j)
      setVertex(s[6 * i + j], quad[j], colourAt(quad[j].x()), 1);
  }
  root->appendChildNode(stroke);

  // A dot at every point.
  auto* dots = coloredNode(int(line.size() * DotSegments * 3), QSGGeometry::DrawTriangles);
  auto* d = dots->geometry()->vertexDataAsColoredPoint2D();
  int v = 0;
  for (const QPointF& centre : line) {
    const QColor colour = colourAt(centre.x());
    for (int j = 0; j < DotSegments; ++j) {
      const double a0 = 2 * M_PI * j / DotSegments;
      const double a1 = 2 * M_PI * (j + 1) / DotSegments;
      setVertex(d[v++], centre, colour, 1);
      setVertex(d[v++], centre + QPointF(std::cos(a0), std::sin(a0)) * DotRadius, colour, 1);
      setVertex(d[v++], centre + QPointF(std::cos(a1), std::sin(a1)) * DotRadius, colour, 1);
    }
  }
  root->appendChildNode(dots);
  return root;
}
