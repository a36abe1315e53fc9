/*
 * Checks how Number and shortestRealText turn values into text: the shortest form that reads back,
 * the integer or real kind kept from literals and JSON, and fixed decimals. Two parameterized
 * tests each compare one table row with its exact text, and a plain test covers kind and equality.
 */
#include "utilities/number.h"

#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

struct RealTextCase {
  double value;
  const char* text;
};

class ShortestRealText : public ::testing::TestWithParam<RealTextCase> {};

TEST_P(ShortestRealText, ReadsBack) {
  EXPECT_EQ(shortestRealText(GetParam().value).toStdString(), GetParam().text);
}

// A whole real keeps ".0", and digits are added only as far as needed to tell the double from its
// neighbours: 0.1 + 0.2 needs seventeen. 1e-7 and 1e21 are written with exponents.
INSTANTIATE_TEST_SUITE_P(Forms, ShortestRealText,
                         ::testing::Values(RealTextCase{0.0, "0.0"}, RealTextCase{1.0, "1.0"}, RealTextCase{0.5, "0.5"},
                                           RealTextCase{0.000123, "0.000123"}, RealTextCase{12.5, "12.5"},
                                           RealTextCase{-2.25, "-2.25"}, RealTextCase{0.1 + 0.2, "0.30000000000000004"},
                                           RealTextCase{1e-7, "1e-7"}, RealTextCase{1e21, "1e+21"},
                                           RealTextCase{123456789012.0, "123456789012.0"}));

TEST(Number, KeepsItsKind) {
  EXPECT_EQ(Number(0).toText(), "0");
  EXPECT_EQ(Number(0.0).toText(), "0.0");
  EXPECT_EQ(Number::fromJson(nlohmann::ordered_json::parse("3"))->toText(), "3");
  EXPECT_EQ(Number::fromJson(nlohmann::ordered_json::parse("3.0"))->toText(), "3.0");
  // Built from a C string and not parsed, this is a JSON string, which is not converted to a
  // number.
  EXPECT_FALSE(Number::fromJson(nlohmann::ordered_json("3")).has_value());
  // Equality compares the value and ignores the kind, though the two print differently.
  EXPECT_EQ(Number(1), Number(1.0));
  EXPECT_FALSE(Number(1) == Number(1.5));
}

struct FixedCase {
  Number value;
  int decimals;
  const char* text;
};

class FixedForm : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedForm, RoundsTheExactValueTiesAwayFromZero) {
  EXPECT_EQ(GetParam().value.toFixed(GetParam().decimals).toStdString(), GetParam().text);
}

// The largest integer must get its zeros without passing through double, which can't hold it
// exactly.
INSTANTIATE_TEST_SUITE_P(Integers, FixedForm,
                         ::testing::Values(FixedCase{5, 2, "5.00"}, FixedCase{-7, 0, "-7"}, FixedCase{0, 1, "0.0"},
                                           FixedCase{std::numeric_limits<std::int64_t>::max(), 2,
                                                     "9223372036854775807.00"}));

// 2.5 is an exact tie and becomes 3, where rounding to even would give 2. 9.995 is stored slightly
// below the tie and stays at 9.99, while 9.999 carries over into a new digit, 10.00. NaN and
// infinity ignore the decimals.
INSTANTIATE_TEST_SUITE_P(Reals, FixedForm,
                         ::testing::Values(FixedCase{0.125, 2, "0.13"}, FixedCase{0.375, 2, "0.38"},
                                           FixedCase{2.5, 0, "3"}, FixedCase{-2.5, 0, "-3"}, FixedCase{0.5, 0, "1"},
                                           FixedCase{1.5, 0, "2"}, FixedCase{0.25, 1, "0.3"},
                                           FixedCase{2.675, 2, "2.67"}, FixedCase{9.995, 2, "9.99"},
                                           FixedCase{9.999, 2, "10.00"}, FixedCase{99.5, 0, "100"},
                                           FixedCase{-0.001, 2, "0.00"}, FixedCase{-0.0, 2, "0.00"},
                                           FixedCase{0.0, 0, "0"}, FixedCase{1e-9, 8, "0.00000000"},
                                           FixedCase{5e-324, 2, "0.00"}, FixedCase{1e20, 2, "100000000000000000000.00"},
                                           FixedCase{0.1, 20, "0.10000000000000000555"},
                                           FixedCase{std::numeric_limits<double>::quiet_NaN(), 2, "NaN"},
                                           FixedCase{-std::numeric_limits<double>::infinity(), 2, "-Infinity"}));
