#pragma once

#include "data/models/currency_model.h"

#include <QString>
#include <optional>

// The rules of the send form that need no backend: what the amount field keeps, what a
// recipient is once pasted or typed, and which amount errors stop a quote.
namespace SendRules {

constexpr auto UsernameSuffix = ".velorapay";

// Decimals the amount field keeps: 2 for the dollar tokens (by currency name), 10 otherwise.
int amountDecimals(const QString& currencyName);

// What the amount field keeps of `text`: a decimal comma counts as the point, then the
// longest start of the form digits, an optional point and at most `amountDecimals` digits.
// Nothing of that form gives "".
QString filterAmount(const QString& text, const QString& currencyName);

// The recipient as it is quoted and sent: white space around it dropped (never inside); a
// username also loses the ".velorapay" ending that a copied username carries.
QString normalizeRecipient(const QString& text, bool internal);

// The typed amount's value; nullopt for "" or a text that is not a finite number.
std::optional<double> amountValue(const QString& amountText);

struct AmountCheck {
  QString error;         // shown under the field, already in the user's language; "" for none
  bool quotable = false; // the figures may be asked for, once a recipient is given
};

// The amount rules for a non-empty amount `amount` typed in dollars or in the currency's unit,
// at the dollar rate `rate` (0 or less: unknown). Too much for the balance, or (for an outside
// address) under the currency's minimum, is an error; a quote needs an amount above 0 and
// strictly below the balance, and a known rate when typed in dollars.
AmountCheck checkAmount(double amount, bool inDollars, double rate, const CurrencyModel& currency, bool internal);

// The amount in the currency's unit as the backend takes it: the text as typed, or the
// dollar amount divided by the rate with exactly 8 decimals; nullopt without a positive
// finite rate or a finite result.
std::optional<QString> amountInCoinText(const QString& amountText, bool inDollars, double rate);

} // namespace SendRules
