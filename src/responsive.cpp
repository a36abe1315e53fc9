/*
 * Sorts the main window's logical width into a class, read afresh from ScreenScale on every query,
 * so no state is kept here.
 */
#include "responsive.h"

#include "core/screen_scale.h"

Responsive::WidthClass Responsive::widthClass(double width) {
  // Each bound belongs to the wider class: 999.5 is Mobile, 1000 is Tablet and 1366 is Desktop.
  if (width < tabletWidth)
    return WidthClass::Mobile;
  return width < desktopWidth ? WidthClass::Tablet : WidthClass::Desktop;
}

Responsive::Responsive(QObject* parent) : QObject(parent) {
  // Passed on for every size change, even one that stays within a class.
  connect(&ScreenScale::instance(), &ScreenScale::sizeChanged, this, &Responsive::widthClassChanged);
}

namespace {
Responsive::WidthClass current() {
  return Responsive::widthClass(ScreenScale::instance().size().width());
}
} // namespace

bool Responsive::isMobile() const {
  return current() == WidthClass::Mobile;
}

bool Responsive::isTablet() const {
  return current() == WidthClass::Tablet;
}

bool Responsive::isDesktop() const {
  return current() == WidthClass::Desktop;
}
