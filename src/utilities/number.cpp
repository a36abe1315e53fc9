#include "utilities/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

double Number::toDouble() const {
  return isInteger() ? static_cast<double>(std::get<std::int64_t>(value_)) : std::get<double>(value_);
}

std::int64_t Number::toInteger() const {
  return isInteger() ? std::get<std::int64_t>(value_) : static_cast<std::int64_t>(std::trunc(std::get<double>(value_)));
}

QString Number::toText() const {
  return isInteger() ? QString::number(std::get<std::int64_t>(value_)) : shortestRealText(std::get<double>(value_));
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
    if (digits.size() > 1)
      out += "." + digits.substr(1);
    out += "e" + std::string(exponent >= 0 ? "+" : "-") + std::to_string(std::abs(exponent));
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
