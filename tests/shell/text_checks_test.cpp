/*
 * Pins down the text and number helpers with tables of inputs and expected results, including
 * inputs where a plausible rewrite would answer differently. Text cases share one struct and are
 * converted from UTF-8 before the call. Each helper has its own empty fixture class, since the
 * class names the suite its table is attached to.
 */
#include "utilities/text_checks.h"

#include <gtest/gtest.h>

namespace {

// An input and the yes or no expected for it.
struct CheckCase {
  const char* text;
  bool expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CheckCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class ContainsNumber : public ::testing::TestWithParam<CheckCase> {};
TEST_P(ContainsNumber, FindsAnAsciiDigit) {
  EXPECT_EQ(containsNumber(QString::fromUtf8(GetParam().text)), GetParam().expected);
}
// The Arabic-Indic case tells an ASCII check from a Unicode one: QChar::isDigit would accept those
// characters.
INSTANTIATE_TEST_SUITE_P(Cases, ContainsNumber,
                         ::testing::Values(CheckCase{"password1", true}, CheckCase{"0", true},
                                           CheckCase{"pass9word", true}, CheckCase{"password", false},
                                           CheckCase{"", false},
                                           CheckCase{"\u0663\u0664", false})); // Arabic-Indic digits

class ContainsUppercase : public ::testing::TestWithParam<CheckCase> {};
TEST_P(ContainsUppercase, FindsACapitalAToZ) {
  EXPECT_EQ(containsUppercase(QString::fromUtf8(GetParam().text)), GetParam().expected);
}
// É is a capital to QChar::isUpper, so a Unicode-aware check would fail the last case.
INSTANTIATE_TEST_SUITE_P(Cases, ContainsUppercase,
                         ::testing::Values(CheckCase{"passWord", true}, CheckCase{"Z", true},
                                           CheckCase{"password1", false}, CheckCase{"", false},
                                           CheckCase{"\u00c9t\u00e9", false})); // É is not A to Z

class IsValidEmail : public ::testing::TestWithParam<CheckCase> {};
TEST_P(IsValidEmail, MatchesAnAddressAtTheStart) {
  EXPECT_EQ(isValidEmail(QString::fromUtf8(GetParam().text)), GetParam().expected);
}
// The part before the "@" accepts the ASCII run from "+" to "/", which is + , - . and /, hence
// "a,b/c". The domain is stricter: it needs something before the dot, refuses an underscore, and
// does not take digits alone as the ending.
INSTANTIATE_TEST_SUITE_P(Cases, IsValidEmail,
                         ::testing::Values(CheckCase{"ann@example.com", true}, CheckCase{"ann.lee@example.com", true},
                                           CheckCase{"ann@example.com and more words", true}, // the end is not examined
                                           CheckCase{"a,b/c@example.com", true},              // the "+" to "/" range
                                           CheckCase{"o'neil+tag@mail-host.org", true},
                                           CheckCase{"ann@mail.example.com", true},
                                           CheckCase{"ann@example", false},      // no dot after the "@"
                                           CheckCase{" ann@example.com", false}, // something before the address
                                           CheckCase{"ann@.com", false}, CheckCase{"@example.com", false},
                                           CheckCase{"ann@example.123", false}, CheckCase{"ann@exa_mple.com", false},
                                           CheckCase{"", false}));

class IsValidRefferalID : public ::testing::TestWithParam<CheckCase> {};
TEST_P(IsValidRefferalID, NeedsEightLettersOrDigitsFirst) {
  EXPECT_EQ(isValidRefferalID(QString::fromUtf8(GetParam().text)), GetParam().expected);
}
// The first eight characters decide: "AB12CD34-XYZ" passes because the hyphen comes ninth, while
// "AB12-CD34" has only four good characters before it and "AB12CD3" is one short.
INSTANTIATE_TEST_SUITE_P(Cases, IsValidRefferalID,
                         ::testing::Values(CheckCase{"AB12CD34", true}, CheckCase{"ab12cd34ef", true},
                                           CheckCase{"AB12CD34-XYZ", true}, CheckCase{"AB12-CD34", false},
                                           CheckCase{"AB12CD3", false}, CheckCase{" AB12CD34", false},
                                           CheckCase{"", false}));

// A number, how many decimals to keep, and the exact double expected.
struct TruncateCase {
  double number;
  int places;
  double expected;
};

void PrintTo(const TruncateCase& c, std::ostream* os) {
  *os << c.number << " to " << c.places << " places";
}

class TruncateToDecimalPlaces : public ::testing::TestWithParam<TruncateCase> {};
// Compared with EXPECT_EQ and no tolerance, so the result must be the very double that the decimal
// literal stands for.
TEST_P(TruncateToDecimalPlaces, CutsTowardZero) {
  EXPECT_EQ(truncateToDecimalPlaces(GetParam().number, GetParam().places), GetParam().expected);
}
// 0.29 * 100 is slightly under 29 in binary, so a plain multiply and cut would give 0.28. 1e20
// scaled by 100 does not fit a 64-bit integer and must come back whole. A negative number of
// places acts like zero: 2.75 at -1 gives 2.
INSTANTIATE_TEST_SUITE_P(Cases, TruncateToDecimalPlaces,
                         ::testing::Values(TruncateCase{1.23456, 2, 1.23}, TruncateCase{-1.239, 2, -1.23},
                                           TruncateCase{2.999, 2, 2.99}, TruncateCase{7.9, 0, 7},
                                           TruncateCase{-7.9, 0, -7}, TruncateCase{0.29, 2, 0.29},
                                           TruncateCase{0.1 + 0.2, 2, 0.3}, TruncateCase{5, 3, 5},
                                           TruncateCase{1.5, 4, 1.5}, TruncateCase{-0.001, 2, 0},
                                           TruncateCase{123456789.987654321, 3, 123456789.987},
                                           TruncateCase{1e20, 2, 1e20}, TruncateCase{2.75, -1, 2}));

// NaN is unequal to itself and 0.0 equals -0.0, so the table's equality check cannot cover these;
// they are tested by class and by sign bit.
TEST(TruncateToDecimalPlacesEdges, NonFiniteValuesComeBackUnchanged) {
  EXPECT_TRUE(std::isinf(truncateToDecimalPlaces(INFINITY, 2)));
  EXPECT_TRUE(std::isnan(truncateToDecimalPlaces(NAN, 2)));
  EXPECT_FALSE(std::signbit(truncateToDecimalPlaces(-0.001, 2))); // no negative zero
}

} // namespace
