#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QVariantAnimation>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The price chart, painted into the item's texture (so that it draws on every scene-graph
// backend, the software one of headless runs included): a light grid at every whole x and a
// border, the area under the line filled with the line's gradient at 30 %, the line itself (3
// wide, its colour running from start to end) and a dot at every point. A change of the
// points moves the line to its new place over 150 ms.
class PriceChartItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  // {x, y} maps (or points), in x order.
  Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY pointsChanged)
  Q_PROPERTY(double maxX READ maxX WRITE setMaxX NOTIFY rangeChanged)
  Q_PROPERTY(double minY READ minY WRITE setMinY NOTIFY rangeChanged)
  Q_PROPERTY(double maxY READ maxY WRITE setMaxY NOTIFY rangeChanged)
  // Room kept inside the item's edges for the dots and the line's width.
  Q_PROPERTY(double inset READ inset WRITE setInset NOTIFY rangeChanged)
  Q_PROPERTY(QColor gridColor MEMBER gridColor_ NOTIFY gridColorChanged)

public:
  static constexpr int AnimationMs = 150;
  static constexpr QRgb StartColour = 0xFFC2C3F3;
  static constexpr QRgb EndColour = 0xFF666AE1;

  explicit PriceChartItem(QQuickItem* parent = nullptr);

  QVariantList points() const { return points_; }
  void setPoints(const QVariantList& points);
  double maxX() const { return maxX_; }
  void setMaxX(double value);
  double minY() const { return minY_; }
  void setMinY(double value);
  double maxY() const { return maxY_; }
  void setMaxY(double value);
  double inset() const { return inset_; }
  void setInset(double value);

  // Where the point of this index is drawn once the line has settled, in item coordinates.
  Q_INVOKABLE QPointF position(int index) const;
  // The point whose x is nearest to this x in item coordinates; -1 without points.
  Q_INVOKABLE int nearestIndex(double itemX) const;
  // The item x of a value of x (for the axis labels).
  Q_INVOKABLE double xPosition(double x) const;

  void paint(QPainter* painter) override;

signals:
  void pointsChanged();
  void rangeChanged();
  void gridColorChanged();

protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
  // The points in the unit square of the plot (0,0 bottom left), where they are heading.
  QList<QPointF> targets() const;
  QList<QPointF> shownNow() const; // where the line is at this moment of the move
  QPointF toItem(const QPointF& unit) const;
  void retarget();

  QVariantList points_;
  QList<QPointF> values_;
  double maxX_ = 1;
  double minY_ = 0;
  double maxY_ = 0;
  double inset_ = 6;
  QColor gridColor_{0xEA, 0xEC, 0xF0};
  QList<QPointF> from_;
  QList<QPointF> to_;
  double progress_ = 1;
  QVariantAnimation move_;
};
