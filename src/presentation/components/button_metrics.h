#pragma once

#include "core/themes/text_style.h"
#include "presentation/components/control_enums.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// A length as the design gives it: a number and the unit that scales it against the
// 1920 × 1336 canvas ("w", "h", "r", "sw"), or "px" for a size that never scales.
struct DesignLength {
  double value = 0;
  QString unit;

  bool operator==(const DesignLength&) const = default;
};

enum class ButtonKind { Primary, Secondary };

// The default size, corners and label style of a button of one kind and size.
struct ButtonMetrics {
  DesignLength width;
  DesignLength height;
  DesignLength radius;
  TextStyle labelStyle;

  bool operator==(const ButtonMetrics&) const = default;
};

ButtonMetrics buttonMetrics(ButtonKind kind, ButtonSize::Value size);

// The outlined button on dark backgrounds has one size: the full window width, 50 high.
ButtonMetrics outlineButtonMetrics();

// The button table as QML reads it: {width: {value, unit}, height, radius, labelStyle}.
class ButtonMetricsTable : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

public:
  using QObject::QObject;

  Q_INVOKABLE QVariantMap primary(ButtonSize::Value size) const;
  Q_INVOKABLE QVariantMap secondary(ButtonSize::Value size) const;
  Q_INVOKABLE QVariantMap outline() const;
};
