/*
 * Pins the send form's rules by calling them directly, without a server, a window or an event
 * loop. The first half runs on tables: each row holds an input and its expected result, and one
 * parameterized test runs once per row. For amounts the tests follow the way through the form:
 * typed text is filtered, checked against balance and minimum, turned into coin text, then joined
 * with a quote into a snapshot of figures. Where no coin text or snapshot can be computed, an
 * empty result is expected. The last tests cover how an address is shown and compared.
 */
#include "presentation/screens/send/fee_quote.h"
#include "presentation/screens/send/send_rules.h"
#include "presentation/screens/send/send_view_model.h"

#include <gtest/gtest.h>

namespace {

struct FilterCase {
  const char* currencyName;
  const char* typed;
  const char* kept;
};

class AmountFilter : public ::testing::TestWithParam<FilterCase> {};

// The currency decides the decimals: USDT cuts 12.345 to 12.34, Bitcoin keeps ten. A comma counts
// as a point, and a second separator ends the number, so 1,5,3 gives 1.5.
TEST_P(AmountFilter, KeepsTheLongestNumberOfTheCurrencysForm) {
  EXPECT_EQ(SendRules::filterAmount(GetParam().typed, GetParam().currencyName), GetParam().kept);
}

// A trailing point has to survive, or nobody could type on from 12. to 12.3. A number must start
// with a digit, so .5 leaves nothing.
INSTANTIATE_TEST_SUITE_P(Cases, AmountFilter,
                         ::testing::Values(FilterCase{"USDT", "12.345", "12.34"}, FilterCase{"usdc", "12.", "12."},
                                           FilterCase{"Bitcoin", "0.123456789012", "0.1234567890"},
                                           FilterCase{"Bitcoin", "1,5", "1.5"}, FilterCase{"Bitcoin", "1,5,3", "1.5"},
                                           FilterCase{"Bitcoin", "1.2.3", "1.2"}, FilterCase{"Bitcoin", "abc", ""},
                                           FilterCase{"Bitcoin", ".5", ""}, FilterCase{"Bitcoin", "", ""}));

struct RecipientCase {
  const char* typed;
  bool internal;
  const char* kept;
};

class Recipient : public ::testing::TestWithParam<RecipientCase> {};

// The suffix goes only for internal recipients, whatever its capitals, and the name keeps its own:
// Ann.VELORAPAY gives Ann. Without the dot it is no suffix, and an outside address keeps even a
// matching end.
TEST_P(Recipient, DropsSpaceAroundAndACopiedUsernamesSuffix) {
  EXPECT_EQ(SendRules::normalizeRecipient(GetParam().typed, GetParam().internal), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, Recipient,
                         ::testing::Values(RecipientCase{"  bc1qxyz \n", false, "bc1qxyz"},
                                           RecipientCase{"ann.velorapay", true, "ann"},
                                           RecipientCase{" Ann.VELORAPAY ", true, "Ann"},
                                           RecipientCase{"ann velorapay", true, "ann velorapay"},
                                           RecipientCase{"0xab.velorapay", false, "0xab.velorapay"}));

// Holds 1 btc and has two minimums: 0.001 btc for amounts typed in coin, 5 dollars for amounts
// typed in dollars.
CurrencyModel bitcoin() {
  CurrencyModel c;
  c.coin = "btc";
  c.name = "Bitcoin";
  c.balance = Number(1.0);
  c.minSendingValue = Number(0.001);
  c.minSendingValueInDollar = Number(std::int64_t{5});
  return c;
}

// `rate` is in dollars per coin, and 0 means unknown. `error` and `quotable` are separate because
// an amount can be free of errors and still not be ready for a quote.
struct AmountCase {
  double amount;
  bool inDollars;
  double rate;
  bool internal;
  const char* error;
  bool quotable;
};

class Amount : public ::testing::TestWithParam<AmountCase> {};

TEST_P(Amount, ChecksBalanceAndMinimum) {
  const AmountCase& c = GetParam();
  const SendRules::AmountCheck check = SendRules::checkAmount(c.amount, c.inDollars, c.rate, bitcoin(), c.internal);
  EXPECT_EQ(check.error, c.error);
  EXPECT_EQ(check.quotable, c.quotable);
}

// At a rate of 100, 3 dollars are 0.03 btc: above the coin minimum, yet refused by the dollar one.
// 150 dollars are 1.5 btc and exceed the balance; 50 are 0.5 and pass. An internal transfer is not
// held to the minimum, so 0.0005 passes there.
INSTANTIATE_TEST_SUITE_P(Cases, Amount,
                         ::testing::Values(AmountCase{0.5, false, 0, false, "", true},
                                           // The whole balance is no error, but a quote needs less than the balance.
                                           AmountCase{1.0, false, 0, false, "", false},
                                           AmountCase{1.5, false, 0, false, "Insufficient balance", false},
                                           AmountCase{0.0005, false, 0, false, "Minimum withdrawal: 0.001 btc", false},
                                           AmountCase{0.0005, false, 0, true, "", true},
                                           AmountCase{3, true, 100, false, "Minimum withdrawal: 5 USD", false},
                                           AmountCase{150, true, 100, false, "Insufficient balance", false},
                                           AmountCase{50, true, 100, false, "", true},
                                           // An unknown rate skips the balance test and never asks for a quote.
                                           AmountCase{50, true, 0, false, "", false}));

struct InCoinCase {
  const char* amount;
  bool inDollars;
  double rate;
  std::optional<QString> sent;
};

class InCoin : public ::testing::TestWithParam<InCoinCase> {};

TEST_P(InCoin, IsTheTextOrTheDollarsAtTheRateWithEightDecimals) {
  EXPECT_EQ(SendRules::amountInCoinText(GetParam().amount, GetParam().inDollars, GetParam().rate), GetParam().sent);
}

// An amount in coin passes through as typed, even with a rate of 0. 1e-320 is positive and finite,
// but 100 divided by it overflows a double to infinity, so a check of the rate's sign alone would
// not be enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, InCoin,
    ::testing::Values(InCoinCase{"0.5", false, 0, QStringLiteral("0.5")},
                      InCoinCase{"100", true, 3, QStringLiteral("33.33333333")},
                      InCoinCase{"100", true, 0, std::nullopt}, InCoinCase{"100", true, -2, std::nullopt},
                      InCoinCase{"100", true, std::numeric_limits<double>::infinity(), std::nullopt},
                      InCoinCase{"100", true, 1e-320, std::nullopt}));

// The dollar fee is twice `cost`, so that a mix-up of the two shows in the sums; without a cost
// both are empty. The fee in the token is fixed at 0.5.
SendQuoteModel quote(std::optional<double> cost, std::optional<double> rate, double tokenRate = 0) {
  SendQuoteModel q;
  q.status = 1;
  q.cost = cost;
  q.costInDollar = cost ? std::optional<double>(*cost * 2) : std::nullopt;
  q.dollarExchangeRate = rate;
  q.dollarExchangeRateToken = tokenRate;
  q.costInToken = 0.5;
  return q;
}

// The coin case adds up as 0.5 + 0.01 = 0.51 coin; 0.5 at 100 is 50 dollars, and the dollar fee of
// 0.02 makes 50.02.
TEST(Snapshot, HoldsTheFiguresOfTheAmountAndRateAsked) {
  const QuoteInputs coinInputs{"addr", "0.5", false, false};
  const auto coin = snapshotOf(quote(0.01, 100), coinInputs, "addr", 0.5, false);
  ASSERT_TRUE(coin);
  EXPECT_DOUBLE_EQ(coin->figures.totalAmount, 0.51);
  EXPECT_DOUBLE_EQ(coin->figures.sendAmountInDollar, 50);
  EXPECT_DOUBLE_EQ(coin->figures.totalAmountInDollar, 50.02);
  EXPECT_EQ(coin->amountInCoin, "0.5");
  EXPECT_EQ(coin->figures.status, 1);

  // A token's figures take its own rate and the fee in the token.
  const QuoteInputs tokenInputs{"addr", "20", false, true};
  // 20 dollars at the token's rate of 1 are 20 tokens, and the fee makes 20.5; at the coin's rate
  // of 2000 they would be 0.01. The eight decimals show that the text was converted, not passed on
  // as typed.
  const auto token = snapshotOf(quote(0.01, 2000, 1.0), tokenInputs, "addr", 20, true);
  ASSERT_TRUE(token);
  EXPECT_DOUBLE_EQ(token->figures.sendAmount, 20);
  EXPECT_DOUBLE_EQ(token->figures.totalAmount, 20.5);
  EXPECT_EQ(token->amountInCoin, "20.00000000");
}

TEST(Snapshot, IsRefusedWithoutAFeeOrAPositiveFiniteRate) {
  const QuoteInputs dollars{"addr", "100", false, true};
  EXPECT_FALSE(snapshotOf(quote(0.01, 0), dollars, "addr", 100, false));
  EXPECT_FALSE(snapshotOf(quote(0.01, std::nullopt), dollars, "addr", 100, false));
  EXPECT_FALSE(snapshotOf(quote(std::nullopt, 100), dollars, "addr", 100, false));
  EXPECT_FALSE(snapshotOf(quote(0.01, 1e-320), dollars, "addr", 100, false));
  // The fee of 0 is present and the rate is good, so here it is the zero amount that is refused.
  EXPECT_FALSE(snapshotOf(quote(0, 10), {"addr", "0", false, false}, "addr", 0, false));
}

// Groups are four characters long, and the first six and last six characters are bold. A bold run
// closes before a space and reopens after it, hence two tags at each end. The result is markup, so
// < and > must be escaped, and an escape counts as one character of its group.
TEST(SummaryAddress, IsGroupedEscapedAndBoldAtBothEnds) {
  EXPECT_EQ(SendViewModel::groupedAddress("bc1qabcdefghij12"), "<b>bc1q</b> <b>ab</b>cd ef<b>gh</b> <b>ij12</b>");
  EXPECT_EQ(SendViewModel::groupedAddress("a<b>"), "<b>a&lt;b&gt;</b>");
}

// Letter case is ignored, and the answer is the known address as stored, or an empty text when
// none resembles the typed one.
TEST(SummaryAddress, WarnsOfAKnownAddressThatMatchesOnlyAtItsEnds) {
  // The lookalike shares 0xabcd and 9f2e with the first entry. The digit before 9f2e already
  // differs, so a match cannot ask for more than the last four characters.
  const QStringList known{"0xAbCd1111111111111111111111111111111119f2E", "bc1qzzzzzzzzzzzzzzzzzzzz"};
  // Same ends, another middle: a lookalike.
  EXPECT_EQ(SendViewModel::lookalikeOf("0xabcd2222222222222222222222222222222229F2e", known), known[0]);
  // The known address itself, or one that differs at an end, is no lookalike.
  EXPECT_EQ(SendViewModel::lookalikeOf("0xABCD1111111111111111111111111111111119F2E", known), "");
  // One difference in the sixth character, e for d, ends the likeness: the start is compared at
  // least that far.
  EXPECT_EQ(SendViewModel::lookalikeOf("0xabce2222222222222222222222222222222229f2e", known), "");
  EXPECT_EQ(SendViewModel::lookalikeOf("short", known), "");
}

} // namespace
