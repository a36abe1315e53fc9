/*
 * Defines the two palettes and picks between them. Each is built once, on its first read, and
 * handed out by value, so a caller cannot alter the shared copy. The current theme is chosen from
 * ActiveTheme's flag at each call, and the constructor passes that flag's change on as
 * currentChanged.
 */
#include "core/themes/app_theme.h"

#include "core/constants/my_colors.h"
#include "core/themes/active_theme.h"
#include "core/themes/inter_typeface.h"

namespace {
// fromRgba keeps the alpha byte; constructing a QColor straight from the QRgb would make it
// opaque.
QColor token(QRgb argb) {
  return QColor::fromRgba(argb);
}
} // namespace

AppTheme::AppTheme(QObject* parent) : QObject(parent) {
  connect(&ActiveTheme::instance(), &ActiveTheme::changed, this, &AppTheme::currentChanged);
}

ThemeData AppTheme::current() {
  return ActiveTheme::instance().isDark() ? darkTheme() : lightTheme();
}

ThemeData AppTheme::lightTheme() {
  // The initializers must follow the order in which ThemeData declares its members; a colour left
  // out would be an invalid QColor.
  static const ThemeData theme{
      .primary = token(MyColors::primaryPurple500),
      .secondary = token(MyColors::primaryPurple500),
      .outline = token(MyColors::neutralGrey900),
      .surfaceTint = token(MyColors::neutralGrey50),
      .scaffoldBackground = token(MyColors::white),
      .topBarBackground = token(MyColors::white),
      .topBarElevation = 1.0,
      .bottomBarColor = token(MyColors::white),
      .iconColor = token(MyColors::neutralGrey900),
      .textColor = token(MyColors::neutralGrey900),
      .fontFamily = QString::fromLatin1(InterTypeface::family),
  };
  return theme;
}

ThemeData AppTheme::darkTheme() {
  static const ThemeData theme{
      .primary = token(MyColors::primaryPurple500),
      .secondary = token(MyColors::alternativeViolet600),
      .outline = token(MyColors::white),
      .surfaceTint = token(MyColors::white),
      .scaffoldBackground = token(MyColors::neutralGrey900),
      .topBarBackground = token(MyColors::neutralGrey900),
      .topBarElevation = 1.0,
      .bottomBarColor = token(MyColors::neutralGrey900),
      .iconColor = token(MyColors::white),
      .textColor = token(MyColors::white),
      .fontFamily = QString::fromLatin1(InterTypeface::family),
  };
  return theme;
}
