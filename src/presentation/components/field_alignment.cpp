/*
 * Returns AlignRight when exactly one flag is set; both set gives AlignLeft, which mirroring turns
 * right.
 */
#include "presentation/components/field_alignment.h"

Qt::Alignment fieldTextAlignment(bool rightToLeftLocale, bool layoutMirrored) {
  return rightToLeftLocale != layoutMirrored ? Qt::AlignRight : Qt::AlignLeft;
}
