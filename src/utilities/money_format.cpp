#include "utilities/money_format.h"
#include "utilities/text_checks.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

// Deletes the first match of `pattern`, as the display rules are written.
QString withoutFirstMatch(QString text, const QRegularExpression& pattern) {
  const auto match = pattern.match(text);
  if (match.hasMatch())
    text.remove(match.capturedStart(), match.capturedLength());
  return text;
}

// The zeros that end a fraction, with the point when nothing else follows it.
const QRegularExpression& trailingFractionZeros() {
  static const QRegularExpression pattern(QStringLiteral("([.]*0+)(?!.*\\d)"));
  return pattern;
}

// One final zero, with the point before it ("12.0" becomes "12").
const QRegularExpression& finalPointZero() {
  static const QRegularExpression pattern(QStringLiteral("([.]*0)(?!.*\\d)"));
  return pattern;
}

// Cuts the value toward zero after `decimals` places of the decimal digits it reads as
// (0.29 stays 0.29); integers are already whole.
double truncatedToPlaces(const Number& value, int decimals) {
  return value.isInteger() ? value.toDouble() : truncateToDecimalPlaces(value.toDouble(), decimals);
}

// "1234567" becomes "1,234,567".
QString groupedThousands(const QString& digits) {
  QString grouped;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0)
      grouped += QLatin1Char(',');
    grouped += digits.at(i);
  }
  return grouped;
}

// The English short compact form as ICU writes it:
// - below 1000 the number itself;
// - otherwise it is scaled by the largest of 10^3 (K), 10^6 (M), 10^9 (B), 10^12 (T) not
//   above it, and rounded to whole units, but to one decimal while a single digit stands
//   before the point (two significant digits: 1.2K, 12K, 123K); a zero decimal is dropped;
// - ties round to even, as ICU's default (1250 gives 1.2K, 1350 gives 1.4K);
// - a rounding that reaches the next scale moves to it (999500 gives 1M);
// - past 999T the count of T grows, grouped by commas from five digits on (1000T, 10,000T).
QString compactUnsigned(std::uint64_t magnitude) {
  if (magnitude < 1000)
    return QString::number(magnitude);
  static constexpr const char* suffixes[] = {"K", "M", "B", "T"};
  int scaleIndex = 0; // 10^(3 * (scaleIndex + 1))
  std::uint64_t scale = 1000;
  while (scaleIndex < 3 && magnitude / scale >= 1000) {
    scale *= 1000;
    ++scaleIndex;
  }
  const bool oneDecimal = magnitude / scale < 10;
  const std::uint64_t unit = oneDecimal ? scale / 10 : scale;
  std::uint64_t units = magnitude / unit;
  const std::uint64_t rest = magnitude % unit;
  if (rest * 2 > unit || (rest * 2 == unit && units % 2 == 1))
    ++units;
  const std::uint64_t rounded = units * unit;
  if (rounded / scale >= 1000 && scaleIndex < 3)
    return compactUnsigned(rounded);

  QString number;
  if (oneDecimal) {
    number = QString::number(units / 10);
    if (units % 10 != 0)
      number += QLatin1Char('.') + QString::number(units % 10);
  } else {
    number = QString::number(units);
    if (units >= 10000)
      number = groupedThousands(number);
  }
  return number + QLatin1String(suffixes[scaleIndex]);
}

// The short form in thousands, millions or billions ("12.3 K"), or nullopt for a value
// written out in full.
std::optional<QString> scaledShortText(double real) {
  if (real > 999 && real < 99999)
    return fixedRealText(real / 1000, 1) + QStringLiteral(" K");
  if (real > 99999 && real < 999999)
    return fixedRealText(real / 1000, 0) + QStringLiteral(" K");
  if (real > 999999 && real < 999999999)
    return fixedRealText(real / 1000000, 1) + QStringLiteral(" M");
  if (real > 999999999)
    return fixedRealText(real / 1000000000, 1) + QStringLiteral(" B");
  return std::nullopt;
}

// Rounded at eight places, without trailing zeros (2.5, 3, 0.00000001).
QString eightPlaces(const Number& value) {
  return withoutFirstMatch(value.toFixed(8), trailingFractionZeros());
}

// Also without a sign on a zero result: a number a spreadsheet reads.
QString decimalText(const Number& value) {
  const QString text = eightPlaces(value);
  return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString balanceText(const Number& value, bool stableCoin) {
  if (value.toDouble() == 0)
    return value.toText();
  return stableCoin ? value.toFixed(2) : eightPlaces(value);
}

QString fiatText(const Number& value) {
  const QString text = shortestRealText(truncatedToPlaces(value, 2));
  // An exponent form has no point-zero to drop; deleting its final zero would turn 1e+30 into 1e+3.
  if (text.contains(QLatin1Char('e')))
    return text;
  return withoutFirstMatch(text, finalPointZero());
}

QString groupedTotalText(const Number& value) {
  if (!std::isfinite(value.toDouble()))
    return value.toText();
  const QString text = withoutFirstMatch(value.toFixed(2), trailingFractionZeros());
  const bool negative = text.startsWith(QLatin1Char('-'));
  const QString unsignedText = negative ? text.mid(1) : text;
  const qsizetype point = unsignedText.indexOf(QLatin1Char('.'));
  const QString integerPart = point < 0 ? unsignedText : unsignedText.left(point);
  const QString fraction = point < 0 ? QString() : unsignedText.mid(point);
  return (negative ? QStringLiteral("-") : QString()) + groupedThousands(integerPart) + fraction;
}

QString coinPriceText(const Number& value) {
  const QString text = value.toDouble() > 1 ? groupedTotalText(value) : value.toText();
  // Exponent forms (1e-7), NaN and Infinity take no decimals: "1e-7.00" would not be a number.
  if (!std::isfinite(value.toDouble()) || text.contains(QLatin1Char('e')))
    return text;
  const qsizetype point = text.lastIndexOf(QLatin1Char('.'));
  if (point < 0)
    return text + QStringLiteral(".00");
  if (text.size() - point - 1 >= 2)
    return text;
  return text + QLatin1Char('0');
}

QString compactText(std::int64_t value) {
  // Unsigned so that the smallest int64 keeps its magnitude.
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return (value < 0 ? QStringLiteral("-") : QString()) + compactUnsigned(magnitude);
}

// The digits of the value in the style, and whether the unit goes around them.
std::pair<QString, bool> styledDigits(const Number& value, MoneyFormat::Style style) {
  using Style = MoneyFormat::Style;
  switch (style) {
  case Style::Balance:
    return {balanceText(value, false), true};
  case Style::StableBalance:
    return {balanceText(value, true), true};
  case Style::Truncated:
    return {Number(truncatedToPlaces(value, 8)).toText(), true};
  case Style::TruncatedDecimal:
    return {decimalText(Number(truncatedToPlaces(value, 8))), true};
  case Style::Decimal:
    return {decimalText(value), true};
  case Style::Fiat:
    return {fiatText(value), true};
  case Style::Total:
    return {groupedTotalText(value), true};
  case Style::Price:
    return {coinPriceText(value), true};
  case Style::Plain:
    return {value.toText(), true};
  case Style::Short: {
    const std::optional<QString> scaled = scaledShortText(value.toDouble());
    return {scaled.value_or(value.toText()), scaled.has_value()};
  }
  case Style::Compact:
    return {compactText(value.toInteger()), true};
  case Style::Percent:
    return {(value.isInteger() ? value.toText() : value.toFixed(2)) + QLatin1Char('%'), true};
  }
  Q_UNREACHABLE();
  return {};
}

} // namespace

QString MoneyFormat::format(const Number& value, Style style, const Unit& unit, Sign sign) {
  const auto [text, withUnit] = styledDigits(value, style);
  const QString signText = sign == Sign::Plus && !text.startsWith(QLatin1Char('-')) ? QStringLiteral("+") : QString();
  return withUnit ? signText + unit.before_ + text + unit.after_ : signText + text;
}

MoneyFormat::Style MoneyFormat::balanceOf(const QString& coin) {
  const QString lowerCoin = coin.toLower();
  return lowerCoin == QLatin1String("usdt") || lowerCoin == QLatin1String("usdc") ? Style::StableBalance
                                                                                  : Style::Balance;
}
