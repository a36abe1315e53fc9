/*
 * Derives styles by changing a copy and leaving the original as it was, so calls can be chained.
 */
#include "core/themes/text_style.h"

#include "core/themes/inter_typeface.h"

TextStyle TextStyle::withColor(const QColor& newColor) const {
  TextStyle copy = *this;
  copy.color = newColor;
  return copy;
}

TextStyle TextStyle::withSize(double pixelSize) const {
  TextStyle copy = *this;
  // Pixel sizes are whole numbers: 13.5 becomes 14.
  copy.font.setPixelSize(qRound(pixelSize));
  return copy;
}

TextStyle TextStyle::monospaced() const {
  TextStyle copy = *this;
  copy.font.setFamily(QStringLiteral("monospace"));
  // Lets Qt choose another fixed-width face where the family name matches none.
  copy.font.setStyleHint(QFont::Monospace);
  return copy;
}

TextStyle TextStyle::withStrikeOut(bool struck) const {
  TextStyle copy = *this;
  copy.font.setStrikeOut(struck);
  return copy;
}

QFont interFont(int weight, double pixelSize) {
  QFont font(QString::fromLatin1(InterTypeface::family));
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setPixelSize(qRound(pixelSize));
  return font;
}
