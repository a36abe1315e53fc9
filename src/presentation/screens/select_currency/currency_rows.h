#pragma once

#include "data/models/currency_model.h"
#include "presentation/screens/transactions/transaction_lookups.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

// The session's currency a dialog was opened for: the first whose coin equals `coin` in any
// case and, when `assetType` is "token" in any case, whose network equals `network` as well.
std::optional<CurrencyModel> findCurrency(const QString& coin, const QString& network, const QString& assetType,
                                          const QList<CurrencyModel>& currencies);

// What a currency row shows, for the views: coin (upper case), name, icon, isToken, network,
// badge (the network's picture, for a token), price, balance ("0.5 ETH" in upper case) and
// value ("$12.50 USD").
QVariantMap currencyRow(const CurrencyModel& currency, const QList<CurrencyModel>& currencies);
