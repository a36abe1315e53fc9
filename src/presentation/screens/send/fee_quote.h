#pragma once

#include "data/api/models/send_models.h"

#include <QString>
#include <optional>

// The figures of a fee quote, replaced as a whole. `status`: 0 no amount typed, 9 no valid
// amount yet, 3 no user has the username, otherwise the quote's own status (1: good).
struct FeeAndAmountAfterSendModel {
  double networkFee = 0;
  double totalAmount = 0;
  double totalAmountInDollar = 0;
  double sendAmount = 0;
  double sendAmountInDollar = 0;
  double networkFeeInDollar = 0;
  int status = 9;

  static FeeAndAmountAfterSendModel zeros(int status) { return {0, 0, 0, 0, 0, 0, status}; }
  bool operator==(const FeeAndAmountAfterSendModel&) const = default;
};

// What a quote was asked for. A quote's answer counts only while these are still the form's.
struct QuoteInputs {
  QString recipient; // normalised: trimmed, a username without its suffix
  QString amountText;
  bool internal = false;
  bool inDollars = false;

  bool operator==(const QuoteInputs&) const = default;
};

// A good quote and everything the summary and the send take from it: nothing here changes
// when a later answer or a later keystroke arrives.
struct QuoteSnapshot {
  QuoteInputs inputs;
  QString address;      // where the money goes: the typed address, or the one found for the username
  QString amountInCoin; // the amount as sent, in the currency's unit
  double rate = 0;      // dollar price of one unit, from the quote
  FeeAndAmountAfterSendModel figures;
};

// The figures of a quote answer for `amount` (typed in dollars or in the unit) of a coin or a
// token currency. nullopt when the answer lacks a fee or a positive finite rate, or when the
// total would be 0 or less or not finite: such an answer is never shown nor sent.
std::optional<QuoteSnapshot> snapshotOf(const SendQuoteModel& quote, const QuoteInputs& inputs, const QString& address,
                                        double amount, bool token);
