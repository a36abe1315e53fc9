#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Money is held in atoms, 1e-8 of a coin or token, so that sums and comparisons are exact.
namespace amount {

inline constexpr std::int64_t kAtomsPerCoin = 100'000'000;
inline constexpr std::int64_t kMaxAtoms = 10'000'000'000LL * kAtomsPerCoin;

// A positive decimal text ("12", "0.5", "1.25000000"); more than 8 decimals only when the
// surplus digits are zeros. Signs, exponents, blanks and zero are refused.
std::optional<std::int64_t> parse(std::string_view text);

double toCoins(std::int64_t atoms);
std::int64_t fromCoins(double coins); // rounded to the nearest atom

} // namespace amount
