#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// A text style: the font (Inter, a weight and a pixel size) and the colour. Views take one
// and change what their place needs:
//   font: AppStyles.paragraph03.font
//   color: AppStyles.paragraph03.color
//   font: AppStyles.paragraph03.withSize(13).font
struct TextStyle {
  Q_GADGET
  QML_VALUE_TYPE(textStyle)
  Q_PROPERTY(QFont font MEMBER font)
  Q_PROPERTY(QColor color MEMBER color)

public:
  QFont font;
  QColor color;

  Q_INVOKABLE TextStyle withColor(const QColor& newColor) const;
  Q_INVOKABLE TextStyle withSize(double pixelSize) const;
  Q_INVOKABLE TextStyle withStrikeOut(bool struck) const;
  // The same style in the system's fixed-width face, for addresses and hashes: Inter draws
  // the "x" of "0x" as a multiplication sign.
  Q_INVOKABLE TextStyle monospaced() const;

  bool operator==(const TextStyle&) const = default;
};

// The Inter typeface at a weight (400, 600, 700) and a size in logical pixels.
QFont interFont(int weight, double pixelSize);
