#include "utilities/number.h"

#include <gtest/gtest.h>

struct RealTextCase {
  double value;
  const char* text;
};

class ShortestRealText : public ::testing::TestWithParam<RealTextCase> {};

TEST_P(ShortestRealText, ReadsBack) {
  EXPECT_EQ(shortestRealText(GetParam().value).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Forms, ShortestRealText,
                         ::testing::Values(RealTextCase{0.0, "0.0"}, RealTextCase{1.0, "1.0"},
                                           RealTextCase{0.5, "0.5"}, RealTextCase{0.000123, "0.000123"},
                                           RealTextCase{12.5, "12.5"}, RealTextCase{-2.25, "-2.25"},
                                           RealTextCase{0.1 + 0.2, "0.30000000000000004"},
                                           RealTextCase{1e-7, "1e-7"}, RealTextCase{1e21, "1e+21"},
                                           RealTextCase{123456789012.0, "123456789012.0"}));

TEST(Number, KeepsItsKind) {
  EXPECT_EQ(Number(0).toText(), "0");
  EXPECT_EQ(Number(0.0).toText(), "0.0");
  EXPECT_EQ(Number::fromJson(nlohmann::ordered_json::parse("3"))->toText(), "3");
  EXPECT_EQ(Number::fromJson(nlohmann::ordered_json::parse("3.0"))->toText(), "3.0");
  EXPECT_FALSE(Number::fromJson(nlohmann::ordered_json("3")).has_value());
  EXPECT_EQ(Number(1), Number(1.0));
  EXPECT_FALSE(Number(1) == Number(1.5));
}
