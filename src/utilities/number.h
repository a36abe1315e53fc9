#pragma once

#include <QString>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <variant>

// A number as the backend sends it: an integer or a real, keeping its kind, so that an
// integer zero reads "0" and a real zero reads "0.0".
class Number {
public:
  constexpr Number() : value_(std::int64_t{0}) {}
  constexpr Number(std::int64_t v) : value_(v) {}
  constexpr Number(int v) : value_(std::int64_t{v}) {}
  constexpr Number(double v) : value_(v) {}

  bool isInteger() const { return std::holds_alternative<std::int64_t>(value_); }
  double toDouble() const;
  std::int64_t toInteger() const; // reals are cut toward zero

  // The default text form: integers in decimal; reals in the shortest form that reads
  // back to the same value, always with a fraction or an exponent (1.0, 0.5, 1e-7, 1e+21).
  QString toText() const;
  // The fixed-point form: the exact decimal value rounded to `decimals` places, ties away
  // from zero (0.125 gives 0.13 at 2 places). A result that reads zero carries no sign.
  QString toFixed(int decimals) const;

  // nullopt when the JSON value is not a number.
  static std::optional<Number> fromJson(const nlohmann::ordered_json& value);
  nlohmann::ordered_json toJson() const;

  // Numeric comparison: 1 == 1.0.
  friend bool operator==(const Number& a, const Number& b);

private:
  std::variant<std::int64_t, double> value_;
};

QString shortestRealText(double value);
QString fixedRealText(double value, int decimals); // Number::toFixed of a real
