/*
 * Turns a quote answer into one complete set of figures or into nothing. The checks run in steps,
 * first the fee and the rate, then the computed figures, then the text of the amount to send, and
 * the first failure ends it, so the caller never holds a half-filled snapshot.
 */
#include "presentation/screens/send/fee_quote.h"

#include "presentation/screens/send/send_rules.h"

#include <cmath>

std::optional<QuoteSnapshot> snapshotOf(const SendQuoteModel& quote, const QuoteInputs& inputs, const QString& address,
                                        double amount, bool token) {
  const double rate = token ? quote.dollarExchangeRateToken : quote.dollarExchangeRate.value_or(0);
  // Written as !(rate > 0) so that NaN is refused too; the rate is a divisor below.
  if (!quote.cost || !(rate > 0) || !std::isfinite(rate))
    return std::nullopt;
  const double fee = *quote.cost;                           // in the unit that pays it
  const double feeInUnit = token ? quote.costInToken : fee; // the same fee in the currency's unit
  const double feeInDollar = quote.costInDollar.value_or(0);
  // For a coin at a rate of 2000, 50 typed in dollars gives 0.025 units. A fee of 0.001 units, or
  // 2 dollars, makes the totals 0.026 units and 52 dollars.
  const double sendAmount = inputs.inDollars ? amount / rate : amount;
  QuoteSnapshot snapshot;
  snapshot.inputs = inputs;
  snapshot.address = address;
  snapshot.rate = rate;
  snapshot.figures = {fee,
                      sendAmount + feeInUnit,
                      (inputs.inDollars ? amount : amount * rate) + feeInDollar,
                      sendAmount,
                      inputs.inDollars ? amount : amount * rate,
                      feeInDollar,
                      static_cast<int>(quote.status)};
  const FeeAndAmountAfterSendModel& f = snapshot.figures;
  // Finite inputs can still overflow when multiplied or divided, so the results are tested as
  // well.
  for (double value :
       {f.networkFee, f.totalAmount, f.totalAmountInDollar, f.sendAmount, f.sendAmountInDollar, f.networkFeeInDollar})
    if (!std::isfinite(value))
      return std::nullopt;
  if (!(sendAmount + fee > 0))
    return std::nullopt;
  const std::optional<QString> inCoin = SendRules::amountInCoinText(inputs.amountText, inputs.inDollars, rate);
  if (!inCoin)
    return std::nullopt;
  snapshot.amountInCoin = *inCoin;
  return snapshot;
}
