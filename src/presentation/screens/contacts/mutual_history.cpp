#include "presentation/screens/contacts/mutual_history.h"

bool isMutual(const TransactionsModel& transaction, const ContactsModel& contact) {
  const QString address = contact.address.value_or(QString()).trimmed();
  if (!address.isEmpty() && (transaction.from == address || transaction.to == address))
    return true;
  const QString username = contact.username.value_or(QString()).trimmed();
  return !username.isEmpty() && !transaction.userName.isEmpty() &&
         transaction.userName.trimmed().compare(username, Qt::CaseInsensitive) == 0;
}

TransactionRows mutualTransactions(const TransactionRows& history, const ContactsModel& contact) {
  return history.where([&](const TransactionsModel& transaction) { return isMutual(transaction, contact); });
}
