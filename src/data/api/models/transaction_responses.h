#pragma once

#include "data/api/models/transactions_model.h"

#include <QList>

// The transactions of one currency.
struct CurrencyTransactionResponse {
  QList<TransactionsModel> list;
  bool answered = false; // false in the fallback of a failed request

  static CurrencyTransactionResponse fromJson(JsonValue json);
};

// The transactions of every currency of the wallet.
struct TransactionResponseModel {
  QList<TransactionsModel> list;
  bool answered = false; // false in the fallback of a failed request

  static TransactionResponseModel fromJson(JsonValue json);
};
