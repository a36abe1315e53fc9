#include "presentation/screens/contacts/mutual_history.h"

bool isMutual(const TransactionsModel& transaction, const ContactsModel& contact) {
  const QString address = contact.address.value_or(QString()).trimmed();
  if (!address.isEmpty() && (transaction.from == address || transaction.to == address))
    return true;
  const QString username = contact.username.value_or(QString()).trimmed();
  return !username.isEmpty() && !transaction.userName.isEmpty() &&
         transaction.userName.trimmed().compare(username, Qt::CaseInsensitive) == 0;
}

QList<TransactionsModel> mutualTransactions(const QList<TransactionsModel>& history, const ContactsModel& contact) {
  QList<TransactionsModel> kept;
  for (const TransactionsModel& transaction : history)
    if (isMutual(transaction, contact))
      kept.append(transaction);
  return kept;
}
