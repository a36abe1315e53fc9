#pragma once

#include "data/models/currency_model.h"
#include "data/models/session_details.h"

#include <QList>
#include <QString>
#include <optional>

// The signed-in user's session: account details, status and the wallet's currencies.
// A default-constructed Session is the empty session: no details, no account status, no
// wallet type, 0 dollars and no currencies.
struct Session {
  std::optional<SessionDetails> details;
  std::optional<QString> accountStatus; // "deleted" (any case): the account awaits recovery
  std::optional<QString> walletType;
  Number accountValueInDollar;
  QList<CurrencyModel> currencyList;

  // The account's passcode and username; empty when the session carries none.
  QString passcode() const;
  QString username() const;
  // The account's closure is under way ("deleted", any case): it awaits recovery.
  bool isClosing() const;

  static Session fromJson(JsonValue json);
  bool operator==(const Session&) const = default;
};
