/*
 * Picks from a history the transactions a contact took part in, testing its address first and its
 * username only when no address matches.
 */
#include "presentation/screens/contacts/mutual_history.h"

bool isMutual(const TransactionsModel& transaction, const ContactsModel& contact) {
  const TransactionTexts& texts = transaction.texts();
  const QString address = contact.address.value_or(QString()).trimmed();
  // Exact and case-sensitive, with only the contact's side trimmed, unlike the username below,
  // where both sides are trimmed and case is ignored.
  const auto isAddress = [&](QStringView text) { return text == address; };
  if (!address.isEmpty() &&
      (texts.withView(TransactionTexts::From, isAddress) || texts.withView(TransactionTexts::To, isAddress)))
    return true;
  const QString username = contact.username.value_or(QString()).trimmed();
  return !username.isEmpty() && texts.withView(TransactionTexts::UserName, [&](QStringView name) {
    return !name.isEmpty() && name.trimmed().compare(username, Qt::CaseInsensitive) == 0;
  });
}

TransactionRows mutualTransactions(const TransactionRows& history, const ContactsModel& contact) {
  return history.where([&](const TransactionsModel& transaction) { return isMutual(transaction, contact); });
}
