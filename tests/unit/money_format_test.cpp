/*
 * Runs a table of amounts through MoneyFormat::format and compares the whole resulting text. Each
 * row is a MoneyCase, the one parameterized test formats it, and the instantiations group the rows
 * by style or by rule. Balance rows don't name a style but get it from a coin code through the
 * local balanceOf. Many rows sit on the edges where the styles part: zero, ties, values that
 * vanish when rounded, whole reals against integers, and magnitudes up to 1e300 or the limits of a
 * 64-bit integer.
 */
#include "utilities/money_format.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using Style = MoneyFormat::Style;
using Unit = MoneyFormat::Unit;
using Sign = MoneyFormat::Sign;

// The exact decimal value of the double nearest to 1e300.
const std::string kExact1e300 =
    "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443832"
    "883878176942523235360430575644792184786706982848387200926575803737830233794788090059368953234970799945081119038"
    "967640880074652742780142494579258788820056842838115669472196386865459400540160";
// The same, grouped by thousands.
const std::string kGrouped1e300 =
    "1,000,000,000,000,000,052,504,760,255,204,420,248,704,468,581,108,159,154,915,854,115,511,802,457,988,908,195,78"
    "6,371,375,080,447,864,043,704,443,832,883,878,176,942,523,235,360,430,575,644,792,184,786,706,982,848,387,200,92"
    "6,575,803,737,830,233,794,788,090,059,368,953,234,970,799,945,081,119,038,967,640,880,074,652,742,780,142,494,57"
    "9,258,788,820,056,842,838,115,669,472,196,386,865,459,400,540,160";

// One table row. The rows fill the fields by position, so moving a field breaks them. The last two
// fields have defaults: a row that needs neither unit nor sign stops after the text, while a row
// that sets the sign must write out a unit as well, if only Unit{}.
struct MoneyCase {
  // The literal's type matters, since Number remembers whether it was built from an integer or a
  // real. Style::Percent writes 0 as "0%" but 0.0 as "0.00%", while Style::Total writes "0" for
  // both, so changing 0 to 0.0 in a row can test a different rule. Large whole numbers are wrapped
  // in std::int64_t because the bare literal is a long on some platforms and a long long on
  // others.
  Number value;
  // Decides the decimal places, the grouping and what happens to surplus digits. Fiat cuts, so
  // 19.999 becomes 19.99, while Total rounds, so 999.999 becomes 1,000. Ties differ as well: 1250
  // is exactly 1.25 thousand, which Short takes up to 1.3 K but Compact takes to the even digit,
  // 1.2K, and 1350 gives 1.4K there. Compact also drops the decimal once the scaled figure reaches
  // ten: 9950 is 9.95 thousand and comes out as 10K.
  Style style;
  // The complete expected output with its unit, sign, spaces and trailing zeros, so "5" and "5.00"
  // count as different. It is a std::string because some rows build it, as in kExact1e300 + ".00";
  // a char pointer into that temporary would dangle.
  std::string text;
  // The empty default adds nothing around the digits; the percent sign comes from Style::Percent
  // and not from here. A dollar sign goes in front without a space and also before a minus, so
  // -1234.5 as a total reads "$-1,234.5". A currency code follows after one space with its letter
  // case kept, and dollarUsd() does both, as in "$12.5 USD".
  Unit unit = {};
  // AsIs writes just the minus of a negative result. Plus puts "+" before zero and positive values
  // and leaves a negative one its minus: 0 gives "+0 ETH" and -2.5 gives "-2.5 ETH", never "+-2.5
  // ETH".
  Sign sign = Sign::AsIs;
};

// Every text the client shows an amount, dollar figure or percentage in.
class MoneyText : public ::testing::TestWithParam<MoneyCase> {};

// Runs once for each row of each instantiation below. GoogleTest names a run by the
// instantiation's prefix and the row's index from zero, so CoinBalances/…/3 is the fourth row
// there, and inserting a row shifts the numbers of those after it.
TEST_P(MoneyText, IsWrittenInItsStyleWithItsUnitAndSign) {
  const MoneyCase& c = GetParam();
  // Converting to std::string matches the type of the expected text and lets a failure print both
  // texts readably.
  EXPECT_EQ(MoneyFormat::format(c.value, c.style, c.unit, c.sign).toStdString(), c.text);
}

// Gets a balance's style from its coin code. The rows show that letter case is ignored, since
// "USDT", "UsDt" and "usdt" all lead to two fixed places, and that an unlisted word such as
// "tether" gets the same eight-place form as btc and eth.
Style balanceOf(const char* coin) {
  // The qualifier is needed: a bare balanceOf would find this helper itself, which takes a char
  // pointer and not a QString. The codes are plain ASCII, so Latin-1 decoding maps them one to
  // one.
  return MoneyFormat::balanceOf(QString::fromLatin1(coin));
}

// A zero input skips the coin's own rule and keeps the number's default text, "0" for an integer
// and "0.0" for a real, even for a stablecoin. This depends on the input and not on the rounded
// result: -0.001 usdt, which merely rounds to zero, is written "0.00".
INSTANTIATE_TEST_SUITE_P(ZeroBalances, MoneyText,
                         ::testing::Values(MoneyCase{0.0, balanceOf("btc"), "0.0"}, MoneyCase{0, balanceOf("btc"), "0"},
                                           MoneyCase{0, balanceOf("usdt"), "0"},
                                           MoneyCase{0.0, balanceOf("USDC"), "0.0"}));

// Two fixed places, rounded from the exact binary value and not from the decimal literal. 0.125 is
// exactly one eighth, a true tie, and becomes 0.13; 2.675 is stored as about 2.6749999999999998
// and becomes 2.67. Integers get the same places, so 5 is "5.00". Even 1e300 is written out digit
// by digit, with neither exponent nor grouping.
INSTANTIATE_TEST_SUITE_P(StablecoinBalances, MoneyText,
                         ::testing::Values(MoneyCase{5, balanceOf("USDT"), "5.00"},
                                           MoneyCase{5, balanceOf("usdc"), "5.00"},
                                           MoneyCase{2.5, balanceOf("UsDt"), "2.50"},
                                           MoneyCase{0.125, balanceOf("usdt"), "0.13"}, // exact tie goes away from zero
                                           MoneyCase{-0.125, balanceOf("usdt"), "-0.13"}, // and so for a negative one
                                           MoneyCase{2.675, balanceOf("usdt"), "2.67"},   // the double lies below 2.675
                                           MoneyCase{-0.001, balanceOf("usdt"), "0.00"},  // no sign on a zero result
                                           MoneyCase{1e-9, balanceOf("usdc"), "0.00"},
                                           MoneyCase{1e300, balanceOf("usdt"), kExact1e300 + ".00"}));

// Rounded to at most eight places, then stripped of trailing zeros and of a point left bare.
// 12.3456789012 rounds to 12.34567890 and is shown as 12.3456789; 0.1 + 0.2, stored as
// 0.30000000000000004, becomes 0.3. Stripping must stop at the point, which the rows 10.0 and
// 100.0 guard: they may not shrink to "1". The largest 64-bit integer has to keep its own digits,
// because a detour through double would end in 808 instead of 807.
INSTANTIATE_TEST_SUITE_P(
    CoinBalances, MoneyText,
    ::testing::Values(MoneyCase{12.3456789012, balanceOf("BTC"), "12.3456789"}, MoneyCase{2.5, balanceOf("btc"), "2.5"},
                      MoneyCase{3.0, balanceOf("eth"), "3"}, MoneyCase{3, balanceOf("eth"), "3"},
                      MoneyCase{10.0, balanceOf("eth"), "10"}, MoneyCase{100.0, balanceOf("eth"), "100"},
                      MoneyCase{100, balanceOf("eth"), "100"}, MoneyCase{0.00000001, balanceOf("btc"), "0.00000001"},
                      MoneyCase{0.000000005, balanceOf("btc"), "0.00000001"}, // the double lies just above the tie
                      MoneyCase{1e-9, balanceOf("btc"), "0"}, MoneyCase{0.1 + 0.2, balanceOf("btc"), "0.3"},
                      MoneyCase{-2.5, balanceOf("btc"), "-2.5"},
                      MoneyCase{-12.3456789012, balanceOf("btc"), "-12.3456789"},
                      MoneyCase{1e20, balanceOf("btc"), "100000000000000000000"},
                      MoneyCase{1e300, balanceOf("btc"), kExact1e300},
                      MoneyCase{std::numeric_limits<std::int64_t>::max(), balanceOf("btc"), "9223372036854775807"},
                      // A stable coin's name is not its code: Tether's balance keeps eight places.
                      MoneyCase{2.5, balanceOf("tether"), "2.5"}));

// Whatever the coin: no fixed two places for stable coins, no sign on a zero result.
INSTANTIATE_TEST_SUITE_P(SpreadsheetDecimals, MoneyText,
                         ::testing::Values(MoneyCase{0.0, Style::Decimal, "0"}, MoneyCase{-0.0, Style::Decimal, "0"},
                                           MoneyCase{-1e-9, Style::Decimal, "0"}, MoneyCase{25, Style::Decimal, "25"},
                                           MoneyCase{25.0, Style::Decimal, "25"},
                                           MoneyCase{-0.5, Style::Decimal, "-0.5"},
                                           MoneyCase{0.00001, Style::Decimal, "0.00001"},
                                           MoneyCase{12.3456789012, Style::Decimal, "12.3456789"},
                                           MoneyCase{1e20, Style::Decimal, "100000000000000000000"}));

// Cut to cents, not rounded, without a point-zero.
INSTANTIATE_TEST_SUITE_P(FiatAmounts, MoneyText,
                         ::testing::Values(MoneyCase{19.999, Style::Fiat, "19.99"}, MoneyCase{7, Style::Fiat, "7"},
                                           MoneyCase{12.5, Style::Fiat, "12.5"}, MoneyCase{12.0, Style::Fiat, "12"},
                                           MoneyCase{10.0, Style::Fiat, "10"}, MoneyCase{100.0, Style::Fiat, "100"},
                                           MoneyCase{100, Style::Fiat, "100"}, MoneyCase{0.07, Style::Fiat, "0.07"},
                                           MoneyCase{0.29, Style::Fiat,
                                                     "0.29"}, // the binary 0.29 times 100 is 28.999999999999996
                                           MoneyCase{1234.5678, Style::Fiat, "1234.56"}, MoneyCase{0, Style::Fiat, "0"},
                                           MoneyCase{0.0, Style::Fiat, "0"}, MoneyCase{-19.999, Style::Fiat, "-19.99"},
                                           MoneyCase{-0.001, Style::Fiat, "0"}, MoneyCase{1e-9, Style::Fiat, "0"},
                                           MoneyCase{1e20, Style::Fiat, "100000000000000000000"},
                                           MoneyCase{1e30, Style::Fiat, "1e+30"}, // an exponent keeps its final zero
                                           MoneyCase{1e300, Style::Fiat, "1e+300"}));

// A send's worked-out figures: cut at eight places, in the number's default text form.
INSTANTIATE_TEST_SUITE_P(
    TruncatedFigures, MoneyText,
    ::testing::Values(
        MoneyCase{1.123456789, Style::Truncated, "1.12345678"},
        MoneyCase{-1.123456789, Style::Truncated, "-1.12345678"}, MoneyCase{0.29, Style::Truncated, "0.29"},
        MoneyCase{0.1 + 0.2, Style::Truncated, "0.3"}, MoneyCase{7, Style::Truncated, "7.0"},
        MoneyCase{0.0, Style::Truncated, "0.0"}, MoneyCase{1e-8, Style::Truncated, "1e-8"},
        MoneyCase{1e-9, Style::Truncated, "0.0"}, MoneyCase{-1e-9, Style::Truncated, "0.0"}, // never a negative zero
        MoneyCase{1e20, Style::Truncated, "100000000000000000000.0"}, MoneyCase{1e300, Style::Truncated, "1e+300"},
        // The history's fee: the same cut, written out without an exponent.
        MoneyCase{1.123456789, Style::TruncatedDecimal, "1.12345678"},
        MoneyCase{1e-7, Style::TruncatedDecimal, "0.0000001"}, MoneyCase{1e-9, Style::TruncatedDecimal, "0"}));

// Rounded to cents, thousands grouped, no trailing zeros.
INSTANTIATE_TEST_SUITE_P(
    Totals, MoneyText,
    ::testing::Values(MoneyCase{1234.5, Style::Total, "1,234.5"}, MoneyCase{1234, Style::Total, "1,234"},
                      MoneyCase{1234.567, Style::Total, "1,234.57"},
                      MoneyCase{1234567.891, Style::Total, "1,234,567.89"}, MoneyCase{100, Style::Total, "100"},
                      MoneyCase{999.999, Style::Total, "1,000"}, MoneyCase{0.125, Style::Total, "0.13"},
                      MoneyCase{2.675, Style::Total, "2.67"}, MoneyCase{0, Style::Total, "0"},
                      MoneyCase{0.0, Style::Total, "0"}, MoneyCase{-1234.5, Style::Total, "-1,234.5"},
                      MoneyCase{-0.001, Style::Total, "0"}, MoneyCase{1e-9, Style::Total, "0"},
                      MoneyCase{1e20, Style::Total, "100,000,000,000,000,000,000"},
                      MoneyCase{std::numeric_limits<std::int64_t>::min(), Style::Total, "-9,223,372,036,854,775,808"},
                      MoneyCase{1e300, Style::Total, kGrouped1e300}));

// At least two decimals; 1 itself is not above 1.
INSTANTIATE_TEST_SUITE_P(CoinPrices, MoneyText,
                         ::testing::Values(MoneyCase{1, Style::Price, "1.00"}, MoneyCase{1.0, Style::Price, "1.00"},
                                           MoneyCase{2, Style::Price, "2.00"}, MoneyCase{2.5, Style::Price, "2.50"},
                                           MoneyCase{1234.567, Style::Price, "1,234.57"},
                                           MoneyCase{1234.5, Style::Price, "1,234.50"},
                                           MoneyCase{1.005, Style::Price, "1.00"}, MoneyCase{0.5, Style::Price, "0.50"},
                                           MoneyCase{0.000123, Style::Price, "0.000123"},
                                           MoneyCase{0, Style::Price, "0.00"}, MoneyCase{0.0, Style::Price, "0.00"},
                                           MoneyCase{-2.5, Style::Price, "-2.50"}, MoneyCase{-3, Style::Price, "-3.00"},
                                           MoneyCase{1e-7, Style::Price, "1e-7"}, // no decimals glued to an exponent
                                           MoneyCase{1e-9, Style::Price, "1e-9"},
                                           MoneyCase{1e20, Style::Price, "100,000,000,000,000,000,000.00"}));

// The coin figures: only a scaled value carries the dollar sign; counts carry none.
INSTANTIATE_TEST_SUITE_P(
    ShortFigures, MoneyText,
    ::testing::Values(
        MoneyCase{999, Style::Short, "999", Unit::dollar()}, MoneyCase{999.5, Style::Short, "$1.0 K", Unit::dollar()},
        MoneyCase{1000, Style::Short, "$1.0 K", Unit::dollar()},
        MoneyCase{1500, Style::Short, "$1.5 K", Unit::dollar()},
        MoneyCase{1250, Style::Short, "$1.3 K", Unit::dollar()}, // exact tie goes up
        MoneyCase{99998, Style::Short, "$100.0 K", Unit::dollar()},
        MoneyCase{99999, Style::Short, "99999", Unit::dollar()},
        MoneyCase{100000, Style::Short, "$100 K", Unit::dollar()},
        MoneyCase{250000, Style::Short, "$250 K", Unit::dollar()},
        MoneyCase{250500, Style::Short, "$251 K", Unit::dollar()}, // exact tie goes up
        MoneyCase{999999, Style::Short, "999999", Unit::dollar()},
        MoneyCase{1000000, Style::Short, "$1.0 M", Unit::dollar()},
        MoneyCase{1250000, Style::Short, "$1.3 M", Unit::dollar()},
        MoneyCase{999999999, Style::Short, "999999999", Unit::dollar()},
        MoneyCase{1000000000, Style::Short, "$1.0 B", Unit::dollar()},
        MoneyCase{1e20, Style::Short, "$100000000000.0 B", Unit::dollar()},
        MoneyCase{0, Style::Short, "0", Unit::dollar()}, MoneyCase{0.0, Style::Short, "0.0", Unit::dollar()},
        MoneyCase{-5000, Style::Short, "-5000", Unit::dollar()}, MoneyCase{1e-9, Style::Short, "1e-9", Unit::dollar()},
        MoneyCase{19600000.0, Style::Short, "$19.6 M", Unit::dollar()}, MoneyCase{19600000.0, Style::Short, "19.6 M"},
        MoneyCase{91000000000.0, Style::Short, "$91.0 B", Unit::dollar()},
        MoneyCase{91000000000.0, Style::Short, "91.0 B"}, MoneyCase{2500.0, Style::Short, "$2.5 K", Unit::dollar()},
        MoneyCase{2500.0, Style::Short, "2.5 K"}, MoneyCase{500.0, Style::Short, "500.0", Unit::dollar()},
        MoneyCase{500.0, Style::Short, "500.0"}));

// The English short compact form of a whole number.
INSTANTIATE_TEST_SUITE_P(
    CompactNumbers, MoneyText,
    ::testing::Values(MoneyCase{0, Style::Compact, "0"}, MoneyCase{999, Style::Compact, "999"},
                      MoneyCase{-999, Style::Compact, "-999"}, MoneyCase{1000, Style::Compact, "1K"},
                      MoneyCase{1050, Style::Compact, "1K"}, MoneyCase{1200, Style::Compact, "1.2K"},
                      MoneyCase{1234, Style::Compact, "1.2K"}, MoneyCase{1250, Style::Compact, "1.2K"},
                      MoneyCase{1350, Style::Compact, "1.4K"}, MoneyCase{9950, Style::Compact, "10K"},
                      MoneyCase{12345, Style::Compact, "12K"}, MoneyCase{123456, Style::Compact, "123K"},
                      MoneyCase{999499, Style::Compact, "999K"}, MoneyCase{999500, Style::Compact, "1M"},
                      MoneyCase{1000000, Style::Compact, "1M"}, MoneyCase{1500000000, Style::Compact, "1.5B"},
                      MoneyCase{std::int64_t{1000000000000}, Style::Compact, "1T"},
                      MoneyCase{std::int64_t{1000000000000000}, Style::Compact, "1000T"},
                      MoneyCase{std::int64_t{1000000000000000000}, Style::Compact, "1,000,000T"},
                      MoneyCase{-1200, Style::Compact, "-1.2K"},
                      MoneyCase{std::numeric_limits<std::int64_t>::max(), Style::Compact, "9,223,372T"},
                      MoneyCase{std::numeric_limits<std::int64_t>::min(), Style::Compact, "-9,223,372T"},
                      MoneyCase{std::int64_t{1200000000}, Style::Compact, "$1.2B", Unit::dollar()}));

// Exactly two decimals of a real; an integer as it is.
INSTANTIATE_TEST_SUITE_P(Percentages, MoneyText,
                         ::testing::Values(MoneyCase{25.0, Style::Percent, "25.00%"},
                                           MoneyCase{-0.5, Style::Percent, "-0.50%"},
                                           MoneyCase{0.0, Style::Percent, "0.00%"}, MoneyCase{0, Style::Percent, "0%"},
                                           MoneyCase{100.0 / 3, Style::Percent, "33.33%"},
                                           MoneyCase{0.125, Style::Percent, "0.13%"},  // exact tie goes away from zero
                                           MoneyCase{-0.001, Style::Percent, "0.00%"}, // no sign on a zero result
                                           MoneyCase{1.2345, Style::Percent, "1.23%"}));

// The units around the digits, and the plus of an amount received.
INSTANTIATE_TEST_SUITE_P(
    UnitsAndSigns, MoneyText,
    ::testing::Values(MoneyCase{1234.5, Style::Total, "$1,234.5", Unit::dollar()},
                      MoneyCase{-1234.5, Style::Total, "$-1,234.5", Unit::dollar()},
                      MoneyCase{12.5, Style::Fiat, "$12.5 USD", Unit::dollarUsd()},
                      MoneyCase{12.0, Style::Fiat, "12 USD", Unit::usd()},
                      MoneyCase{0.5, Style::Price, "$0.50", Unit::dollar()},
                      MoneyCase{2.5, balanceOf("eth"), "2.5 ETH", Unit::code(QStringLiteral("ETH"))},
                      MoneyCase{2.5, balanceOf("eth"), "+2.5 ETH", Unit::code(QStringLiteral("ETH")), Sign::Plus},
                      MoneyCase{0, balanceOf("eth"), "+0 ETH", Unit::code(QStringLiteral("ETH")), Sign::Plus},
                      MoneyCase{-2.5, balanceOf("eth"), "-2.5 ETH", Unit::code(QStringLiteral("ETH")), Sign::Plus},
                      MoneyCase{5, balanceOf("usdt"), "+5.00 USDT", Unit::code(QStringLiteral("USDT")), Sign::Plus},
                      MoneyCase{5, Style::Plain, "5 USD", Unit::usd()},
                      MoneyCase{0.5, Style::Plain, "0.5 btc", Unit::code(QStringLiteral("btc"))},
                      MoneyCase{12.5, Style::Percent, "+12.50%", Unit{}, Sign::Plus}));

} // namespace
