/*
 * Builds a text style afresh on each read, from a weight, a pixel size and a colour looked up at
 * that moment. A view that reads again after stylesChanged therefore gets the new theme's colour.
 * The constructor ties that signal to ActiveTheme and loads the typeface; the getters are static
 * and do not load it themselves.
 */
#include "core/themes/app_styles.h"

#include "core/constants/my_colors.h"
#include "core/screen_scale.h"
#include "core/themes/active_theme.h"
#include "core/themes/app_theme.h"
#include "core/themes/inter_typeface.h"

namespace {
constexpr int regular = 400;
constexpr int semiBold = 600;
constexpr int bold = 700;

// The colour is copied into the result, so a style a caller holds on to stays in the old colour
// after a switch.
TextStyle themed(int weight, double pixelSize) {
  return {interFont(weight, pixelSize), AppTheme::current().textColor};
}
} // namespace

AppStyles::AppStyles(QObject* parent) : QObject(parent) {
  InterTypeface::load();
  connect(&ActiveTheme::instance(), &ActiveTheme::changed, this, &AppStyles::stylesChanged);
}

TextStyle AppStyles::heading01SemiBold() {
  // The size is fixed at the window size of the first read; the colour follows the theme.
  static const double size = ScreenScale::instance().sp(48);
  // With a window 1280 wide at the first read, size is 48 × 1280 / 1920 = 32, and it stays 32
  // after a resize.
  return themed(semiBold, size);
}

TextStyle AppStyles::heading03Bold() {
  return themed(bold, 33);
}
TextStyle AppStyles::heading04Bold() {
  return themed(bold, 30);
}
TextStyle AppStyles::heading05Bold() {
  return themed(bold, 25);
}
TextStyle AppStyles::heading05SemiBold() {
  return themed(semiBold, 25);
}
TextStyle AppStyles::heading06Bold() {
  return heading06SemiBold();
}
TextStyle AppStyles::heading06SemiBold() {
  return themed(semiBold, 21);
}
TextStyle AppStyles::subheadingSemiBold() {
  return themed(semiBold, 22);
}
TextStyle AppStyles::paragraph01() {
  return {interFont(regular, 20), MyColorsTokens::neutralGrey600()};
}
TextStyle AppStyles::paragraph01SemiBold() {
  return {interFont(semiBold, 20), MyColorsTokens::neutralGrey50()};
}
TextStyle AppStyles::paragraph02() {
  return themed(regular, 18);
}
TextStyle AppStyles::paragraph02SemiBold() {
  return themed(semiBold, 18);
}
TextStyle AppStyles::paragraph03() {
  return themed(regular, 16);
}
TextStyle AppStyles::paragraph03SemiBold() {
  return themed(semiBold, 16);
}
TextStyle AppStyles::paragraph04() {
  return themed(regular, 14);
}
TextStyle AppStyles::paragraph04SemiBold() {
  return themed(semiBold, 14);
}
TextStyle AppStyles::footer() {
  return themed(regular, 10);
}
