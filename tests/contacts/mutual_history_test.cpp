// Which transactions the contact details list as shared with a contact.

#include "presentation/screens/contacts/mutual_history.h"

#include <gtest/gtest.h>

namespace {

// Sets just the two ends and the user name; the other fields keep their defaults, so a test that
// needs a time assigns it afterwards.
TransactionFields transfer(const char* from, const char* to, const char* userName) {
  TransactionFields t;
  t.from = from;
  t.to = to;
  t.userName = userName;
  return t;
}

// An empty contact address must not equal the empty ends of a transaction, so the first row
// expects false. User names are compared whole, without outer blanks or case: " BOBBY " matches
// "Bobby", but "bob" does not.
TEST(MutualHistory, MatchesByAddressOnlyWhenTheContactHasOneAndByUsernameInAnyCase) {
  ContactsModel internal; // as saved by this client: an empty address
  internal.isInternal = true;
  internal.username = "Bobby";
  internal.address = QString();
  ContactsModel external;
  external.address = "0xAB";
  ContactsModel nameless; // an internal contact without a username
  nameless.isInternal = true;
  nameless.address = QString();

  struct Case {
    // Held by reference, so the contacts must be declared before the table and outlive it.
    const ContactsModel& contact;
    TransactionsModel transaction;
    bool mutual;
    const char* what;
  };
  const Case cases[] = {
      {internal, transfer("", "", ""), false, "an empty address matches nothing"},
      {internal, transfer("0x1", "0x2", "bobby"), true, "the username, another case"},
      {internal, transfer("0x1", "0x2", " BOBBY "), true, "the username with blanks"},
      {internal, transfer("0x1", "0x2", "bob"), false, "another user"},
      {external, transfer("0xAB", "0x2", ""), true, "sent by the address"},
      {external, transfer("0x1", "0xAB", ""), true, "sent to the address"},
      {external, transfer("0x1", "0x2", ""), false, "neither end"},
      {external, transfer("0x1", "0x2", "anyone"), false, "a username, but the contact has none"},
      {nameless, transfer("", "", ""), false, "nothing to match at all"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(isMutual(c.transaction, c.contact), c.mutual) << c.what;
}

TEST(MutualHistory, KeepsTheHistorysOrder) {
  ContactsModel external;
  external.address = "0xAB";
  // The middle row has 0xAB at neither end and drops out. Times 3 and 1 mark the two kept rows, so
  // sorting them by rising time would fail the checks.
  QList<TransactionsModel> history = {transfer("0xAB", "x", ""), transfer("y", "z", ""), transfer("w", "0xAB", "")};
  history[0].time = 3;
  history[2].time = 1;
  const TransactionRows kept = mutualTransactions(history, external);
  ASSERT_EQ(kept.size(), 2);
  EXPECT_EQ(kept.at(0).time, 3);
  EXPECT_EQ(kept.at(1).time, 1);
}

} // namespace
