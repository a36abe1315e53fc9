/*
 * Picks a button's default measures and label style from its kind and size, then flattens them
 * into nested maps for QML. The invokable methods share one path: a lookup, then toMap(), which
 * keeps each length as a value with its unit and leaves any scaling to the reader.
 */
#include "presentation/components/button_metrics.h"

#include "core/themes/app_styles.h"

namespace {

DesignLength px(double value) {
  return {value, QStringLiteral("px")};
}

QVariantMap toMap(const DesignLength& length) {
  return {{QStringLiteral("value"), length.value}, {QStringLiteral("unit"), length.unit}};
}

QVariantMap toMap(const ButtonMetrics& metrics) {
  return {{QStringLiteral("width"), toMap(metrics.width)},
          {QStringLiteral("height"), toMap(metrics.height)},
          {QStringLiteral("radius"), toMap(metrics.radius)},
          {QStringLiteral("labelStyle"), QVariant::fromValue(metrics.labelStyle)}};
}

} // namespace

// The kind matters only for Large: Small and Medium return the same metrics for both kinds. Large
// leaves the switch so that the code below can tell them apart: secondary gets 358 w by 50 px,
// primary 1 sw by 56 px.
ButtonMetrics buttonMetrics(ButtonKind kind, ButtonSize::Value size) {
  switch (size) {
  case ButtonSize::Small:
    return {{134, "w"}, {33, "h"}, {8, "h"}, AppStyles::paragraph03SemiBold()};
  case ButtonSize::Medium:
    return {{160, "w"}, px(43), px(12), AppStyles::paragraph02SemiBold()};
  case ButtonSize::Large:
    break;
  }
  // The large secondary button is narrower and lower than the large primary one.
  if (kind == ButtonKind::Secondary)
    return {{358, "w"}, px(50), px(12), AppStyles::paragraph01SemiBold()};
  return {{1, "sw"}, px(56), px(12), AppStyles::paragraph01SemiBold()};
}

ButtonMetrics outlineButtonMetrics() {
  return {{1, "sw"}, px(50), px(12), AppStyles::paragraph01SemiBold()};
}

QVariantMap ButtonMetricsTable::primary(ButtonSize::Value size) const {
  return toMap(buttonMetrics(ButtonKind::Primary, size));
}

QVariantMap ButtonMetricsTable::secondary(ButtonSize::Value size) const {
  return toMap(buttonMetrics(ButtonKind::Secondary, size));
}

QVariantMap ButtonMetricsTable::outline() const {
  return toMap(outlineButtonMetrics());
}
