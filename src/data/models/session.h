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

  static Session fromJson(const Json& json);
  bool operator==(const Session&) const = default;
};
