/*
 * Functions without state that take the send form's text step by step to what the backend gets:
 * the text is filtered, read as a number, held against the balance and the minimum, and at last
 * written out in the currency's unit.
 */
#include "presentation/screens/send/send_rules.h"

#include "lang/localization.h"
#include "utilities/money_format.h"

#include <QRegularExpression>
#include <cmath>

namespace SendRules {

int amountDecimals(const QString& currencyName) {
  const QString name = currencyName.toLower();
  return name == QLatin1String("usdt") || name == QLatin1String("usdc") ? 2 : 10;
}

QString filterAmount(const QString& text, const QString& currencyName) {
  QString typed = text;
  typed.replace(QLatin1Char(','), QLatin1Char('.'));
  // Only the start is anchored, so a tail that does not fit is cut off. With 2 decimals "12,345"
  // becomes "12.34", while ".5" lacks a leading digit and gives "".
  const QRegularExpression form(QStringLiteral("^\\d+\\.?\\d{0,%1}").arg(amountDecimals(currencyName)));
  const QRegularExpressionMatch match = form.match(typed);
  return match.hasMatch() ? match.captured(0) : QString();
}

QString normalizeRecipient(const QString& text, bool internal) {
  QString recipient = text.trimmed();
  const QLatin1String suffix(UsernameSuffix);
  // One ending is removed, and the second trim drops blanks that stood before it: "ann .velorapay"
  // gives "ann".
  if (internal && recipient.endsWith(suffix, Qt::CaseInsensitive))
    recipient = recipient.chopped(suffix.size()).trimmed();
  return recipient;
}

std::optional<double> amountValue(const QString& amountText) {
  bool ok = false;
  const double value = amountText.toDouble(&ok);
  if (!ok || !std::isfinite(value))
    return std::nullopt;
  return value;
}

AmountCheck checkAmount(double amount, bool inDollars, double rate, const CurrencyModel& currency, bool internal) {
  const bool rateKnown = rate > 0 && std::isfinite(rate);
  const double balance = currency.balance.toDouble();
  const Number& minimum = inDollars ? currency.minSendingValueInDollar : currency.minSendingValue;
  AmountCheck check;
  // Without a known rate a dollar amount cannot be held against the balance, so no balance error
  // is given; the infinite coin amount below then keeps it from being quoted.
  if (inDollars ? rateKnown && amount / rate > balance : amount > balance) {
    check.error = i18n(QStringLiteral("Insufficient balance"));
  } else if (!internal && amount < minimum.toDouble()) {
    // The minimum reads as the currency record holds it: 5 for an integer, 0.5 for a real.
    check.error = i18n(QStringLiteral("Minimum withdrawal: ")) +
                  MoneyFormat::format(minimum, MoneyFormat::Style::Plain,
                                      inDollars ? MoneyFormat::Unit::usd() : MoneyFormat::Unit::code(currency.coin));
  }
  const double inCoin = inDollars ? (rateKnown ? amount / rate : INFINITY) : amount;
  // An amount equal to the balance gives no balance error but is not quotable either: at a balance
  // of 2, an entry of 2 only waits, while 2.5 is an error.
  check.quotable = amount > 0 && inCoin < balance && (internal || amount >= minimum.toDouble());
  return check;
}

std::optional<QString> amountInCoinText(const QString& amountText, bool inDollars, double rate) {
  // A unit amount goes out with the digits as typed, untouched by floating point rounding. A
  // dollar amount is converted: 10 at a rate of 3 gives "3.33333333".
  if (!inDollars)
    return amountText;
  const std::optional<double> amount = amountValue(amountText);
  if (!amount || !(rate > 0) || !std::isfinite(rate))
    return std::nullopt;
  const double inCoin = *amount / rate;
  if (!std::isfinite(inCoin))
    return std::nullopt;
  return fixedRealText(inCoin, 8);
}

} // namespace SendRules
