#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The alignment to give a field's text so that it shows right-aligned exactly in a
// right-to-left locale. A mirrored layout mirrors the alignment given, so there the
// opposite one is given.
Qt::Alignment fieldTextAlignment(bool rightToLeftLocale, bool layoutMirrored);

class FieldAlignment : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

public:
  using QObject::QObject;

  Q_INVOKABLE int horizontal(bool rightToLeftLocale, bool layoutMirrored) const {
    return static_cast<int>(fieldTextAlignment(rightToLeftLocale, layoutMirrored));
  }
};
