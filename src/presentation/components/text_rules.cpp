#include "presentation/components/text_rules.h"

QString capitaliseFirst(const QString& text) {
  if (text.isEmpty())
    return text;
  // A letter outside the basic plane is two code units: upper-case it as one character.
  const qsizetype firstLength = text.front().isHighSurrogate() && text.size() > 1 ? 2 : 1;
  return text.left(firstLength).toUpper() + text.mid(firstLength);
}
