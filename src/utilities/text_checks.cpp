#include "utilities/text_checks.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <string>

namespace {
bool found(const QRegularExpression& pattern, const QString& text) {
  return pattern.match(text).hasMatch();
}
} // namespace

bool containsNumber(const QString& text) {
  // Without Unicode properties "\d" is 0 to 9 only, as the password rules mean it.
  static const QRegularExpression pattern(QStringLiteral("\\d"));
  return found(pattern, text);
}

bool containsUppercase(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("[A-Z]"));
  return found(pattern, text);
}

bool isValidEmail(const QString& text) {
  // "+-/" in the first class is a range: it takes in "+", ",", "-", "." and "/".
  static const QRegularExpression pattern(
      QStringLiteral("^[a-zA-Z0-9.a-zA-Z0-9.!#$%&'*+-/=?^_`{|}~]+@[a-zA-Z0-9-]+\\.[a-zA-Z]+"));
  return found(pattern, text);
}

bool isValidRefferalID(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^[a-zA-Z0-9]{8}"));
  return found(pattern, text);
}

double truncateToDecimalPlaces(double number, int places) {
  if (!std::isfinite(number))
    return number;
  const std::size_t kept = places > 0 ? std::size_t(places) : 0;
  char buf[512]; // the shortest fixed form of a double stays far below this
  const auto written = std::to_chars(buf, buf + sizeof buf, number, std::chars_format::fixed);
  std::string text(buf, written.ptr);
  if (const auto point = text.find('.'); point != std::string::npos && text.size() - point - 1 > kept)
    text.resize(kept > 0 ? point + kept + 1 : point);
  double result = 0;
  std::from_chars(text.data(), text.data() + text.size(), result);
  return result + 0.0; // no negative zero: -0.001 cut to two places is 0
}

QString passcodeDigits(const QString& text, int length) {
  QString digits;
  for (const QChar c : text) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && digits.size() < length)
      digits += c;
  }
  return digits;
}
