/*
 * Picks a token's light or dark value at each read and passes the theme's change on to bindings.
 */
#include "core/constants/my_colors.h"

#include "core/themes/active_theme.h"

MyColorsTokens::MyColorsTokens(QObject* parent) : QObject(parent) {
  connect(&ActiveTheme::instance(), &ActiveTheme::changed, this, &MyColorsTokens::paletteChanged);
}

QColor MyColorsTokens::shown(QRgb light, QRgb dark) {
  return QColor::fromRgba(ActiveTheme::instance().isDark() ? dark : light);
}
