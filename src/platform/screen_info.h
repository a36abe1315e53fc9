#pragma once

#include <QObject>
#include <QSizeF>

class ScreenInfo : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  virtual QSizeF availableSize() const = 0;  // logical pixels of the primary screen
  virtual qreal devicePixelRatio() const = 0;
};
