#pragma once

#include "data/api/models/transactions_model.h"
#include "data/models/currency_model.h"

#include <QList>
#include <QTimeZone>
#include <QVariantMap>
#include <optional>

// The session currency a chosen transaction belongs to: for a token the last currency with
// its code and network, otherwise the first with its coin name as name, else as coin code.
std::optional<CurrencyModel> currencyOfTransaction(const TransactionsModel& t, const QList<CurrencyModel>& currencies);

// What the details dialog shows for a transaction: title (a key), icon, amount, unit,
// pending, explorer (empty when there is no page to open), and rows of {label (a key),
// value, translate (the value is a key too), copy, monospaced}. Amounts are written
// in the row's own unit, so a currency the session no longer lists still reads right.
QVariantMap transactionDetails(const TransactionsModel& t, const std::optional<CurrencyModel>& currency,
                               const QList<CurrencyModel>& currencies, const QTimeZone& zone);
