#pragma once

#include "data/models/json_reader.h"

#include <QString>

// One currency of the wallet, as the session lists it.
struct CurrencyModel {
  QString icon; // picture address of the coin
  QString coin; // coin code, such as BTC
  QString name;
  QString address; // the user's deposit address
  Number balance;  // in coins
  QString network;
  QString networkId;
  QString net;
  Number amountInDollar;
  Number marketPriceVsDollar = Number(1.0);
  QString standard;
  QString type;
  QString cgId; // market id of a token currency
  Number minSendingValue;
  Number minSendingValueInDollar;

  // A token on another coin's network (type "token", any case): its fee, rate and network differ.
  bool isToken() const { return type.toLower() == QLatin1String("token"); }

  static CurrencyModel fromJson(JsonValue json);
  bool operator==(const CurrencyModel&) const = default;
};
