/*
 * Prepares texts for display: replaces links by their inner text, shortens long addresses and
 * picks a transaction's icon.
 */
#include "utilities/utils.h"

#include <QRegularExpression>

QString Utils::removeUrls(const QString& text) {
  static const QRegularExpression anchor(QStringLiteral("<a\\b[^>]*>(.*?)<\\/a>"));
  QString result = text;
  for (auto it = anchor.globalMatch(text); it.hasNext();) {
    const auto match = it.next();
    // Searched for anew because earlier replacements shift positions, while the match offsets
    // refer to the untouched text.
    const qsizetype at = result.indexOf(match.captured(0));
    if (at >= 0)
      result.replace(at, match.capturedLength(0), match.captured(1));
  }
  return result;
}

QString Utils::formatAddress(const QString& text) {
  // Too short to shorten: shown as it is.
  if (text.size() < 6)
    return text;
  // "0x1234567890abcd" becomes "0x1234...abcd".
  return text.left(6) + QStringLiteral("...") + text.right(4);
}

QString Utils::getImageForTransaction(const QString& category) {
  // Any category but "receive", in whatever letter case, gets the withdraw icon, an empty one
  // included.
  return category.toLower() == QLatin1String("receive") ? QStringLiteral("assets/images/deposit-icon.png")
                                                        : QStringLiteral("assets/images/withdraw-icon.png");
}
