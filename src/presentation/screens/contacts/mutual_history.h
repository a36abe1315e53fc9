#pragma once

#include "presentation/screens/contacts/contacts_model.h"
#include "presentation/screens/transactions/transaction_rows.h"

// Whether the contact took part in the transaction: its address is the sender or the
// receiver (only when the contact has an address: an empty one would match every
// transfer without one), or the transaction names the contact's username, in any case
// (only when both have one).
bool isMutual(const TransactionsModel& transaction, const ContactsModel& contact);

// The transactions of `history` the contact took part in, in the history's order.
TransactionRows mutualTransactions(const TransactionRows& history, const ContactsModel& contact);
