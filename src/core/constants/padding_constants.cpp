/*
 * Scales the page margin once and keeps it in a local static.
 */
#include "core/constants/padding_constants.h"

#include "core/screen_scale.h"

double PaddingConstants::pageHorizonalPadding() {
  static const double padding = ScreenScale::instance().w(16);
  return padding;
}
