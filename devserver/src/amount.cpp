/*
 * Converts between decimal text, atoms and floating-point coins; parsing uses integers throughout,
 * so no rounding touches typed amounts.
 */
#include "amount.h"

#include <cmath>

namespace amount {

std::optional<std::int64_t> parse(std::string_view text) {
  if (text.empty() || text.size() > 40)
    return std::nullopt;
  std::int64_t whole = 0;
  std::int64_t fraction = 0;
  int fractionDigits = 0;
  bool seenPoint = false;
  bool seenDigit = false;
  for (const char c : text) {
    if (c == '.') {
      if (seenPoint)
        return std::nullopt;
      seenPoint = true;
      continue;
    }
    if (c < '0' || c > '9')
      return std::nullopt;
    seenDigit = true;
    const int digit = c - '0';
    if (!seenPoint) {
      whole = whole * 10 + digit;
      // Checking after each digit stops long inputs before the 64-bit value can overflow.
      if (whole > kMaxAtoms / kAtomsPerCoin)
        return std::nullopt;
    } else if (fractionDigits < 8) {
      fraction = fraction * 10 + digit;
      ++fractionDigits;
    } else if (digit != 0) {
      return std::nullopt;
    }
  }
  if (!seenDigit)
    return std::nullopt;
  // Scales short fractions to eight digits: "0.5" holds 5 after one digit and becomes 50,000,000
  // atoms.
  for (; fractionDigits < 8; ++fractionDigits)
    fraction *= 10;
  const std::int64_t atoms = whole * kAtomsPerCoin + fraction;
  // The whole part alone may equal the limit, so a fraction on top of it is caught here.
  if (atoms <= 0 || atoms > kMaxAtoms)
    return std::nullopt;
  return atoms;
}

double toCoins(std::int64_t atoms) {
  return static_cast<double>(atoms) / static_cast<double>(kAtomsPerCoin);
}

std::int64_t fromCoins(double coins) {
  return std::llround(coins * static_cast<double>(kAtomsPerCoin));
}

} // namespace amount
