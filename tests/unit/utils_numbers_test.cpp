/*
 * Checks the number texts: balances, plain decimals, fiat amounts, prices, chart labels and
 * compact counts, and one function that returns a cut double. Tables of values and expected
 * results are fed to one Utils function each. The functions differ in whether they round or cut,
 * how many places they keep and whether final zeros stay, so the same input recurs with different
 * results: 1e-9 is 0 as a balance but 1e-9 as a coin price.
 */
#include "utilities/utils.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

// The exact decimal value of the double nearest to 1e300.
const std::string kExact1e300 =
    "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443832"
    "883878176942523235360430575644792184786706982848387200926575803737830233794788090059368953234970799945081119038"
    "967640880074652742780142494579258788820056842838115669472196386865459400540160";

struct BalanceCase {
  // Holds an integer or a floating value, and the difference can show: 0 and 0.0 print differently
  // as balances. The type of the literals in the tables therefore matters.
  Number value;
  const char* coin;
  std::string text;
};

class BalanceFraction : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(BalanceFraction, Formats) {
  EXPECT_EQ(Utils::getBalanceFraction(GetParam().value, QString::fromLatin1(GetParam().coin)).toStdString(),
            GetParam().text);
}

// A zero ignores the coin: the stablecoins get no two places, and a floating zero keeps its point.
INSTANTIATE_TEST_SUITE_P(Zeros, BalanceFraction,
                         ::testing::Values(BalanceCase{0.0, "btc", "0.0"}, BalanceCase{0, "btc", "0"},
                                           BalanceCase{0, "usdt", "0"}, BalanceCase{0.0, "USDC", "0.0"}));

INSTANTIATE_TEST_SUITE_P(Stablecoins, BalanceFraction,
                         ::testing::Values(BalanceCase{5, "USDT", "5.00"}, BalanceCase{5, "usdc", "5.00"},
                                           BalanceCase{2.5, "UsDt", "2.50"},
                                           BalanceCase{0.125, "usdt", "0.13"},   // exact tie goes away from zero
                                           BalanceCase{-0.125, "usdt", "-0.13"}, // and so for a negative one
                                           BalanceCase{2.675, "usdt", "2.67"},   // the double lies below 2.675
                                           BalanceCase{-0.001, "usdt", "0.00"},  // no sign on a zero result
                                           BalanceCase{1e-9, "usdc", "0.00"},
                                           BalanceCase{1e300, "usdt", kExact1e300 + ".00"}));

// Other coins are rounded to eight places and lose the zeros after the point, but not those before
// it: 10.0 gives 10, not 1. The largest 64-bit integer must not pass through a double, which would
// turn it into 9223372036854775808.
INSTANTIATE_TEST_SUITE_P(
    Coins, BalanceFraction,
    ::testing::Values(BalanceCase{12.3456789012, "BTC", "12.3456789"}, BalanceCase{2.5, "btc", "2.5"},
                      BalanceCase{3.0, "eth", "3"}, BalanceCase{3, "eth", "3"}, BalanceCase{10.0, "eth", "10"},
                      BalanceCase{100.0, "eth", "100"}, BalanceCase{100, "eth", "100"},
                      BalanceCase{0.00000001, "btc", "0.00000001"},
                      BalanceCase{0.000000005, "btc", "0.00000001"}, // the double lies just above the tie
                      BalanceCase{1e-9, "btc", "0"}, BalanceCase{0.1 + 0.2, "btc", "0.3"},
                      BalanceCase{-2.5, "btc", "-2.5"}, BalanceCase{-12.3456789012, "btc", "-12.3456789"},
                      BalanceCase{1e20, "btc", "100000000000000000000"}, BalanceCase{1e300, "btc", kExact1e300},
                      BalanceCase{std::numeric_limits<std::int64_t>::max(), "btc", "9223372036854775807"}));

struct TextCase {
  Number value;
  std::string text;
};

class PlainDecimal : public ::testing::TestWithParam<TextCase> {};

// Whatever the coin: no fixed two places for stable coins, no sign on a zero result.
TEST_P(PlainDecimal, WritesANumberASpreadsheetReads) {
  EXPECT_EQ(Utils::plainDecimal(GetParam().value).toStdString(), GetParam().text);
}

// Rounded to eight places, so 1e-9 vanishes, while 0.00001 and 1e20 are written out without an
// exponent.
INSTANTIATE_TEST_SUITE_P(Table, PlainDecimal,
                         ::testing::Values(TextCase{0.0, "0"}, TextCase{-0.0, "0"}, TextCase{-1e-9, "0"},
                                           TextCase{25, "25"}, TextCase{25.0, "25"}, TextCase{-0.5, "-0.5"},
                                           TextCase{0.00001, "0.00001"}, TextCase{12.3456789012, "12.3456789"},
                                           TextCase{1e20, "100000000000000000000"}));

class FiatAmount : public ::testing::TestWithParam<TextCase> {};

TEST_P(FiatAmount, IsCutToCentsWithoutPointZero) {
  EXPECT_EQ(Utils::formatNumberFiat(GetParam().value).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Amounts, FiatAmount,
                         ::testing::Values(TextCase{19.999, "19.99"}, TextCase{7, "7"}, TextCase{12.5, "12.5"},
                                           TextCase{12.0, "12"}, TextCase{10.0, "10"}, TextCase{100.0, "100"},
                                           TextCase{100, "100"}, TextCase{0.07, "0.07"},
                                           TextCase{0.29, "0.29"}, // the binary 0.29 times 100 is 28.999999999999996
                                           TextCase{1234.5678, "1234.56"}, TextCase{0, "0"}, TextCase{0.0, "0"},
                                           TextCase{-19.999, "-19.99"}, TextCase{-0.001, "0"}, TextCase{1e-9, "0"},
                                           TextCase{1e20, "100000000000000000000"},
                                           TextCase{1e30, "1e+30"}, // an exponent keeps its final zero
                                           TextCase{1e300, "1e+300"}));

struct TruncateCase {
  Number value;
  double result;
};

class TruncatedResult : public ::testing::TestWithParam<TruncateCase> {};

TEST_P(TruncatedResult, IsCutToEightPlaces) {
  // Compared exactly: the result must be the very double the literal gives, not merely a close
  // one.
  EXPECT_EQ(Utils::truncateNumbersResult(GetParam().value), GetParam().result);
}

// The ninth place is cut: 1.123456789 would round up to 1.12345679 but must give 1.12345678. The
// sum 0.1 + 0.2, stored as 0.30000000000000004, comes out as plain 0.3.
INSTANTIATE_TEST_SUITE_P(Values, TruncatedResult,
                         ::testing::Values(TruncateCase{1.123456789, 1.12345678},
                                           TruncateCase{-1.123456789, -1.12345678}, TruncateCase{0.29, 0.29},
                                           TruncateCase{0.1 + 0.2, 0.3}, TruncateCase{7, 7.0}, TruncateCase{0.0, 0.0},
                                           TruncateCase{1e-8, 1e-8}, TruncateCase{1e-9, 0.0}, TruncateCase{1e20, 1e20},
                                           TruncateCase{1e300, 1e300}));

TEST(TruncatedResult, NeverGivesNegativeZero) {
  // Minus zero compares equal to zero, so the table above cannot see the sign and signbit is
  // asked.
  EXPECT_FALSE(std::signbit(Utils::truncateNumbersResult(-1e-9)));
}

class PriceNumber : public ::testing::TestWithParam<TextCase> {};

TEST_P(PriceNumber, GroupsThousandsWithoutTrailingZeros) {
  EXPECT_EQ(Utils::formatNumber(GetParam().value).toStdString(), GetParam().text);
}

// Grouping has to follow the rounding to two places: 999.999 becomes 1000.00 and then 1,000. The
// smallest 64-bit integer has no positive counterpart in that type, so negating it first would
// overflow.
INSTANTIATE_TEST_SUITE_P(
    Prices, PriceNumber,
    ::testing::Values(TextCase{1234.5, "1,234.5"}, TextCase{1234, "1,234"}, TextCase{1234.567, "1,234.57"},
                      TextCase{1234567.891, "1,234,567.89"}, TextCase{100, "100"}, TextCase{999.999, "1,000"},
                      TextCase{0.125, "0.13"}, TextCase{2.675, "2.67"}, TextCase{0, "0"}, TextCase{0.0, "0"},
                      TextCase{-1234.5, "-1,234.5"}, TextCase{-0.001, "0"}, TextCase{1e-9, "0"},
                      TextCase{1e20, "100,000,000,000,000,000,000"},
                      TextCase{std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}));

TEST(PriceNumber, WritesEveryDigitOfAHugeValue) {
  const std::string text = Utils::formatNumber(1e300).toStdString();
  // 1e300 has 301 digits, and a comma after each three from the right makes (301 - 1) / 3 = 100
  // separators.
  EXPECT_EQ(text.size(), 301u + 100u);
  EXPECT_EQ(text.substr(0, 29), "1,000,000,000,000,000,052,504");
}

class CoinPrice : public ::testing::TestWithParam<TextCase> {};

TEST_P(CoinPrice, HasAtLeastTwoDecimals) {
  EXPECT_EQ(Utils::formatNumberCoinPrice(GetParam().value).toStdString(), GetParam().text);
}

// Two places are the minimum: 2.5 is filled up to 2.50 and 1234.567 is rounded to 1,234.57. A
// small price keeps its digits, as 0.000123 would otherwise read 0.00. The double for 1.005 lies
// slightly below the tie and gives 1.00.
INSTANTIATE_TEST_SUITE_P(Prices, CoinPrice,
                         ::testing::Values(TextCase{1, "1.00"}, TextCase{1.0, "1.00"}, TextCase{2, "2.00"},
                                           TextCase{2.5, "2.50"}, TextCase{1234.567, "1,234.57"},
                                           TextCase{1234.5, "1,234.50"}, TextCase{1.005, "1.00"}, TextCase{0.5, "0.50"},
                                           TextCase{0.000123, "0.000123"}, TextCase{0, "0.00"}, TextCase{0.0, "0.00"},
                                           TextCase{-2.5, "-2.50"}, TextCase{-3, "-3.00"},
                                           TextCase{1e-7, "1e-7"}, // no decimals glued to an exponent
                                           TextCase{1e-9, "1e-9"}, TextCase{1e20, "100,000,000,000,000,000,000.00"}));

class ChartLabel : public ::testing::TestWithParam<TextCase> {};

TEST_P(ChartLabel, ScalesByRange) {
  EXPECT_EQ(Utils::numberToTextFormat(GetParam().value).toStdString(), GetParam().text);
}

// The value is divided by the unit of its range and rounded: 999.5 / 1000 is 0.9995 and shows as
// 1.0. From 100000 the thousands have no decimal, so 250500 gives 251. The values one below the
// next range, 99999, 999999 and 999999999, are expected as plain numbers, and so is a negative
// one.
INSTANTIATE_TEST_SUITE_P(Labels, ChartLabel,
                         ::testing::Values(TextCase{999, "999"}, TextCase{999.5, "$1.0 K"}, TextCase{1000, "$1.0 K"},
                                           TextCase{1500, "$1.5 K"}, TextCase{1250, "$1.3 K"}, // exact tie goes up
                                           TextCase{99998, "$100.0 K"}, TextCase{99999, "99999"},
                                           TextCase{100000, "$100 K"}, TextCase{250000, "$250 K"},
                                           TextCase{250500, "$251 K"}, // exact tie goes up
                                           TextCase{999999, "999999"}, TextCase{1000000, "$1.0 M"},
                                           TextCase{1250000, "$1.3 M"}, TextCase{999999999, "999999999"},
                                           TextCase{1000000000, "$1.0 B"}, TextCase{1e20, "$100000000000.0 B"},
                                           TextCase{0, "0"}, TextCase{0.0, "0.0"}, TextCase{-5000, "-5000"},
                                           TextCase{1e-9, "1e-9"}));

struct CompactCase {
  std::int64_t value;
  const char* text;
};

class CompactNumber : public ::testing::TestWithParam<CompactCase> {};

TEST_P(CompactNumber, FollowsEnglishShortForm) {
  EXPECT_EQ(Utils::formatNumberToTextIntl(GetParam().value).toStdString(), GetParam().text);
}

// Below 100 of a unit two significant digits are kept, above that whole units. Ties go to the even
// digit: 1.25 gives 1.2, 1.35 gives 1.4 and 9.95 gives 10. 999500 rounds to 1000K and so moves up
// to 1M. T is the last unit and just grows: four digits stay ungrouped, seven are grouped.
INSTANTIATE_TEST_SUITE_P(Numbers, CompactNumber,
                         ::testing::Values(CompactCase{0, "0"}, CompactCase{999, "999"}, CompactCase{-999, "-999"},
                                           CompactCase{1000, "1K"}, CompactCase{1050, "1K"}, CompactCase{1200, "1.2K"},
                                           CompactCase{1234, "1.2K"}, CompactCase{1250, "1.2K"},
                                           CompactCase{1350, "1.4K"}, CompactCase{9950, "10K"},
                                           CompactCase{12345, "12K"}, CompactCase{123456, "123K"},
                                           CompactCase{999499, "999K"}, CompactCase{999500, "1M"},
                                           CompactCase{1000000, "1M"}, CompactCase{1500000000, "1.5B"},
                                           CompactCase{1000000000000, "1T"}, CompactCase{1000000000000000, "1000T"},
                                           CompactCase{1000000000000000000, "1,000,000T"}, CompactCase{-1200, "-1.2K"},
                                           CompactCase{std::numeric_limits<std::int64_t>::max(), "9,223,372T"},
                                           CompactCase{std::numeric_limits<std::int64_t>::min(), "-9,223,372T"}));

} // namespace
