#include "presentation/screens/receive/qr_code.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <memory>
#include <qrencode.h>

bool QrMatrix::dark(int x, int y) const {
  return x >= 0 && y >= 0 && x < size && y < size && modules[y * size + x];
}

QrMatrix encodeQrCode(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  if (bytes.isEmpty())
    return {};
  // Version 0 lets the encoder take the smallest version that holds the bytes.
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_M),
      &QRcode_free);
  if (!code)
    return {};
  QrMatrix matrix;
  matrix.size = code->width;
  matrix.modules.reserve(code->width * code->width);
  for (int i = 0; i < code->width * code->width; ++i)
    matrix.modules.append(code->data[i] & 1); // the lowest bit is the module's colour
  return matrix;
}

QrLayout::QrLayout(const QrMatrix& matrix, const QRectF& area) {
  const double side = std::min(area.width(), area.height());
  const int modules = matrix.size + 2 * quietZone;
  module = side / modules;
  const QPointF centre = area.center();
  const double symbolSide = module * matrix.size;
  symbol = QRectF(centre.x() - symbolSide / 2, centre.y() - symbolSide / 2, symbolSide, symbolSide);
  const double pictureSide = symbolSide * pictureShare;
  picture = QRectF(centre.x() - pictureSide / 2, centre.y() - pictureSide / 2, pictureSide, pictureSide);
  backing = picture.adjusted(-module / 2, -module / 2, module / 2, module / 2);
}

namespace {

// The share of a quarter circle's radius at which a cubic's control points sit.
constexpr double kappa = 0.5523;

// One dark module from (x, y) with side s, clockwise from its top left; a corner whose two
// sides both face light modules is rounded with radius r.
void addModule(QPainterPath& path, double x, double y, double s, double r, bool roundTopLeft, bool roundTopRight,
               bool roundBottomRight, bool roundBottomLeft) {
  const double tl = roundTopLeft ? r : 0, tr = roundTopRight ? r : 0;
  const double br = roundBottomRight ? r : 0, bl = roundBottomLeft ? r : 0;
  path.moveTo(x + tl, y);
  path.lineTo(x + s - tr, y);
  if (tr > 0)
    path.cubicTo(x + s - tr + kappa * tr, y, x + s, y + tr - kappa * tr, x + s, y + tr);
  path.lineTo(x + s, y + s - br);
  if (br > 0)
    path.cubicTo(x + s, y + s - br + kappa * br, x + s - br + kappa * br, y + s, x + s - br, y + s);
  path.lineTo(x + bl, y + s);
  if (bl > 0)
    path.cubicTo(x + bl - kappa * bl, y + s, x, y + s - bl + kappa * bl, x, y + s - bl);
  path.lineTo(x, y + tl);
  if (tl > 0)
    path.cubicTo(x, y + tl - kappa * tl, x + tl - kappa * tl, y, x + tl, y);
  path.closeSubpath();
}

// The fillet in the corner `corner` of a light module whose two neighbours at that corner,
// and the module across it, are dark: the corner square of side r less a quarter circle.
// (dx, dy) points from the corner into the light module.
void addFillet(QPainterPath& path, QPointF corner, double dx, double dy, double r) {
  const QPointF alongX(corner.x() + dx * r, corner.y());
  const QPointF alongY(corner.x(), corner.y() + dy * r);
  // Both turns keep the subpath clockwise on screen, as the modules are.
  const bool clockwise = (dx > 0) == (dy > 0);
  const QPointF first = clockwise ? alongX : alongY;
  const QPointF second = clockwise ? alongY : alongX;
  path.moveTo(corner);
  path.lineTo(first);
  path.cubicTo(first + (corner - first) * kappa, second + (corner - second) * kappa, second);
  path.closeSubpath();
}

} // namespace

void paintQrCode(QPainter& painter, const QrMatrix& matrix, const QRectF& area) {
  if (matrix.isEmpty())
    return;
  const QrLayout layout(matrix, area);
  const double s = layout.module;
  const double radius = s / 2;
  const double fillet = s * 0.3;
  const QPointF origin = layout.symbol.topLeft();

  // One path for all modules, filled once: modules drawn one by one would leave hairlines
  // between neighbours where their anti-aliased edges meet.
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  for (int y = 0; y < matrix.size; ++y) {
    for (int x = 0; x < matrix.size; ++x) {
      const double left = origin.x() + x * s, top = origin.y() + y * s;
      const bool up = matrix.dark(x, y - 1), down = matrix.dark(x, y + 1);
      const bool before = matrix.dark(x - 1, y), after = matrix.dark(x + 1, y);
      if (matrix.dark(x, y)) {
        addModule(path, left, top, s, radius, !up && !before, !up && !after, !down && !after, !down && !before);
        continue;
      }
      if (up && before && matrix.dark(x - 1, y - 1))
        addFillet(path, {left, top}, 1, 1, fillet);
      if (up && after && matrix.dark(x + 1, y - 1))
        addFillet(path, {left + s, top}, -1, 1, fillet);
      if (down && after && matrix.dark(x + 1, y + 1))
        addFillet(path, {left + s, top + s}, -1, -1, fillet);
      if (down && before && matrix.dark(x - 1, y + 1))
        addFillet(path, {left, top + s}, 1, -1, fillet);
    }
  }

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const double side = std::min(area.width(), area.height());
  painter.fillRect(QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side), Qt::white);
  painter.setBrush(Qt::black);
  painter.drawPath(path);
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(layout.backing, layout.backing.width() * 0.2, layout.backing.height() * 0.2);
  painter.restore();
}
