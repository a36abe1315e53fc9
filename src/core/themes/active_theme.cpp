/*
 * Keeps the process's one theme flag and signals when it flips.
 */
#include "core/themes/active_theme.h"

ActiveTheme& ActiveTheme::instance() {
  static ActiveTheme theme;
  return theme;
}

void ActiveTheme::setDark(bool dark) {
  if (dark == dark_)
    return;
  dark_ = dark;
  emit changed();
}
