#include "utilities/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// Adds one unit in the last place of an unsigned decimal text ("9.99" becomes "10.00").
void addOneInLastPlace(std::string& text) {
  for (auto digit = text.rbegin(); digit != text.rend(); ++digit) {
    if (*digit == '.')
      continue;
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  text.insert(text.begin(), '1');
}

} // namespace

double Number::toDouble() const {
  return isInteger() ? static_cast<double>(std::get<std::int64_t>(value_)) : std::get<double>(value_);
}

std::int64_t Number::toInteger() const {
  return isInteger() ? std::get<std::int64_t>(value_) : static_cast<std::int64_t>(std::trunc(std::get<double>(value_)));
}

QString Number::toText() const {
  return isInteger() ? QString::number(std::get<std::int64_t>(value_)) : shortestRealText(std::get<double>(value_));
}

QString Number::toFixed(int decimals) const {
  if (!isInteger())
    return fixedRealText(std::get<double>(value_), decimals);
  QString text = QString::number(std::get<std::int64_t>(value_));
  if (decimals > 0)
    text += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
  return text;
}

QString fixedRealText(double value, int decimals) {
  if (!std::isfinite(value))
    return shortestRealText(value);
  decimals = std::max(decimals, 0);

  // value = m * 2^(exponent - 53) with an integer m, so its binary fraction, and with it its
  // decimal fraction, ends within 53 - exponent places (never more than 1074). Written with
  // at least that many places the text is exact, and the rounding below sees the true digits
  // (printf would round an exact binary tie such as 0.125 to even).
  int exponent = 0;
  std::frexp(value, &exponent);
  const int exactPlaces = std::clamp(53 - exponent, 0, 1074);
  const int places = std::max(decimals, exactPlaces);
  std::string text(static_cast<size_t>(places) + 400, '\0');
  const auto res =
      std::to_chars(text.data(), text.data() + text.size(), std::fabs(value), std::chars_format::fixed, places);
  text.resize(static_cast<size_t>(res.ptr - text.data()));

  if (places > decimals) {
    const auto point = text.find('.');
    const bool roundUp = text[point + static_cast<size_t>(decimals) + 1] >= '5';
    text.resize(decimals > 0 ? point + static_cast<size_t>(decimals) + 1 : point);
    if (roundUp)
      addOneInLastPlace(text);
  }
  const bool readsZero = text.find_first_not_of("0.") == std::string::npos;
  return QString::fromStdString((value < 0 && !readsZero ? "-" : "") + text);
}

QString shortestRealText(double value) {
  if (std::isnan(value))
    return QStringLiteral("NaN");
  if (std::isinf(value))
    return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
  if (value == 0)
    return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

  // Shortest digits that read back, in scientific form: d.ddde±x.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string sci(buf, res.ptr);
  const bool negative = sci.front() == '-';
  if (negative)
    sci.erase(0, 1);
  const auto ePos = sci.find('e');
  std::string digits = sci.substr(0, ePos);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  const int exponent = std::stoi(sci.substr(ePos + 1));

  std::string out;
  if (exponent >= 21 || exponent < -6) {
    out = digits.substr(0, 1);
    // Appended piece by piece: GCC 12's optimiser warns, wrongly, of overlapping copies in
    // a literal plus a string.
    if (digits.size() > 1) {
      out += '.';
      out += digits.substr(1);
    }
    out += exponent >= 0 ? "e+" : "e-";
    out += std::to_string(std::abs(exponent));
  } else if (exponent < 0) {
    out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else {
    const auto intLen = static_cast<size_t>(exponent + 1);
    if (digits.size() <= intLen)
      out = digits + std::string(intLen - digits.size(), '0') + ".0";
    else
      out = digits.substr(0, intLen) + "." + digits.substr(intLen);
  }
  return QString::fromStdString((negative ? "-" : "") + out);
}

std::optional<Number> Number::fromJson(const nlohmann::ordered_json& value) {
  if (value.is_number_integer())
    return Number(value.get<std::int64_t>());
  if (value.is_number_float())
    return Number(value.get<double>());
  return std::nullopt;
}

nlohmann::ordered_json Number::toJson() const {
  return isInteger() ? nlohmann::ordered_json(std::get<std::int64_t>(value_))
                     : nlohmann::ordered_json(std::get<double>(value_));
}

bool operator==(const Number& a, const Number& b) {
  if (a.isInteger() && b.isInteger())
    return a.toInteger() == b.toInteger();
  return a.toDouble() == b.toDouble();
}
