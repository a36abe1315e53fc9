#pragma once

#include "presentation/screens/receive/qr_code.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A QR code of `text` drawn in the item's largest centred square; a picture placed over its
// centre belongs in `pictureRect`. An empty text draws nothing.
class QrCodeItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  Q_PROPERTY(QRectF pictureRect READ pictureRect NOTIFY pictureRectChanged)

public:
  explicit QrCodeItem(QQuickItem* parent = nullptr);

  QString text() const { return text_; }
  void setText(const QString& text);
  // Empty without a symbol.
  QRectF pictureRect() const;

  void paint(QPainter* painter) override;

signals:
  void textChanged();
  void pictureRectChanged();

private:
  QString text_;
  QrMatrix matrix_;
};
