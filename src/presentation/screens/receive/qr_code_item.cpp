/*
 * Encodes the text once, in setText, and keeps the symbol, so that paint and pictureRect work from
 * it and the item's current bounds. The picture's rectangle depends on text and size, so both
 * announce its change.
 */
#include "presentation/screens/receive/qr_code_item.h"

QrCodeItem::QrCodeItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(this, &QQuickItem::widthChanged, this, &QrCodeItem::pictureRectChanged);
  connect(this, &QQuickItem::heightChanged, this, &QrCodeItem::pictureRectChanged);
}

void QrCodeItem::setText(const QString& text) {
  if (text == text_)
    return;
  text_ = text;
  matrix_ = encodeQrCode(text);
  emit textChanged();
  emit pictureRectChanged();
  update();
}

QRectF QrCodeItem::pictureRect() const {
  return matrix_.isEmpty() ? QRectF() : QrLayout(matrix_, boundingRect()).picture;
}

void QrCodeItem::paint(QPainter* painter) {
  paintQrCode(*painter, matrix_, boundingRect());
}
