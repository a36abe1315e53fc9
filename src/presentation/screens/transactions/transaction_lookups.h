#pragma once

#include "data/api/models/transactions_model.h"
#include "data/models/currency_model.h"

#include <QList>
#include <QString>

// The pictures and words a transaction is shown with, shared by the history, the currency
// details, the contacts and the transfer pages.

// The picture of a token's network: the icon of the first currency named after the network
// (any case), else the first currency's icon; empty without currencies.
QString getNetworkImage(const QString& network, const QList<CurrencyModel>& currencies);
// The icon of the first currency with that coin code (any case), else the first currency's.
QString getCoinImage(const QString& coin, const QList<CurrencyModel>& currencies);
// "Received" for a receive, "Sent" for a send and every other category (untranslated key).
QString getCategoryText(const QString& category);
// The badge picture of a category.
QString transactionImageText(const QString& category);

bool isSend(const TransactionsModel& t);
bool isToken(const TransactionsModel& t);
bool isInternal(const TransactionsModel& t);
// The code a transaction's amounts are written in, from the row itself: the token's code in
// upper case, or the coin as the backend sent it.
QString transactionUnit(const TransactionsModel& t);
// The code its coin picture is found by.
QString transactionImageCode(const TransactionsModel& t);
// The other side: "name.velorapay" for an internal transfer with a username, otherwise the
// address it went to (a send) or came from.
QString counterpartText(const TransactionsModel& t);
// "To: ..." or "From: ..." (the word translated), empty for other categories.
QString getTransactionDescription(const TransactionsModel& t);
// The amount column: "+" for everything but a send, the absolute full amount and the unit.
QString signedAmountText(const TransactionsModel& t);
