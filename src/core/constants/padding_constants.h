#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The horizontal inner margin of a page: 16 w, fixed at the window size of its first read.
class PaddingConstants : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(double pageHorizonalPadding READ pageHorizonalPadding CONSTANT)

public:
  using QObject::QObject;
  static double pageHorizonalPadding();
};
