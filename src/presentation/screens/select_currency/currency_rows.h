#pragma once

#include "data/models/currency_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// The picture of a token's network: the icon of the first currency named after the network
// (any case), else the first currency's icon; empty without currencies.
QString getNetworkImage(const QString& network, const QList<CurrencyModel>& currencies);

// What a currency row shows, for the views: coin (upper case), name, icon, isToken, network,
// badge (the network's picture, for a token), price, balance ("0.5 ETH" in upper case) and
// value ("$12.50 USD").
QVariantMap currencyRow(const CurrencyModel& currency, const QList<CurrencyModel>& currencies);
