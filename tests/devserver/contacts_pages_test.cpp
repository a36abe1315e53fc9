// The contacts through the real pages against the development backend: adding by address
// and by username, editing, deleting after the question, the same list in a new session,
// and sending to a contact from its details and from the send form's picker.

#include "access_pages_fixture.h"

#include "presentation/screens/contacts/contacts_model.h"
#include "state/session_cubit.h"

namespace {

using pagetest::AnnEmail;
using pagetest::BobEmail;
const QString EthAddress = QStringLiteral("0x52908400098527886E0F7030069857D2E4169EE7");

class ContactsPages : public pagetest::AccessPages {
protected:
  // Bob and Ann have accounts with usernames; Ann is signed in, her contacts on show.
  void annOnContacts(const QString& storedContacts = {}) {
    createAccount(BobEmail, true, "bobby");
    createAccount(AnnEmail, true, "annie");
    if (!storedContacts.isEmpty()) {
      ASSERT_NO_FATAL_FAILURE(storeContacts(AnnEmail, storedContacts));
    }
    startAtEntryPage();
    signInOnThePage(AnnEmail);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("dashboardPage") && item("currencyRow:BTC"); }, 20000));
    openContacts();
  }
  void openContacts() {
    click("menuEntry:Contacts");
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("contactsPage") && !UiServices::instance().busyShown(); }, 10000));
  }
  bool shown(const QString& objectName) {
    QQuickItem* found = item(objectName);
    return found && found->isVisible();
  }
  void waitFor(const QString& objectName) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(objectName); }, 10000)) << objectName.toStdString();
  }
  void waitGone(const QString& objectName) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !item(objectName); }, 10000)) << objectName.toStdString();
  }
  void retype(const QString& field, const QString& text) {
    item(field)->property("field").value<QQuickItem*>()->forceActiveFocus();
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Delete);
    type(field, text);
  }
  // The names of the contacts the backend keeps for Ann.
  QStringList backendNames() {
    EXPECT_EQ(awaitTask(repository.authenticationApi().login(AnnEmail, pagetest::Password)).status, Number(1));
    const Session session = awaitTask(repository.customersApi().getAppStatus()).session;
    QStringList names;
    const auto list = ContactList::decode(session.details->contacts->value);
    for (const StoredContact& entry : list ? list->entries() : QList<StoredContact>())
      names << (entry.contact ? entry.contact->name : QStringLiteral("?"));
    return names;
  }
};

TEST_F(ContactsPages, AddEditDeleteAndFindTheSameListInANewSession) {
  annOnContacts();
  waitFor("contactsNone");
  snapshot("contacts-empty");

  // By wallet address: the check names the wallet type.
  click("addNewContact");
  waitFor("addContactsDialog");
  snapshot("contacts-add-choice");
  click("addByAddress");
  waitFor("addAddressContactDialog");
  type("contactNameField", "Ann Lee ");
  type("contactValueField", EthAddress);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return item("walletTypeName") && item("walletTypeName")->property("text").toString() == "Ethereum"; },
      10000));
  snapshot("contacts-add-address");
  click("contactFormSave");
  waitGone("addAddressContactDialog");
  waitFor("contactRow:Ann Lee");

  // By username: Add waits for the check of what is typed.
  click("addNewContact");
  waitFor("addContactsDialog");
  click("addByUsername");
  waitFor("addUsernameContactDialog");
  type("contactNameField", "Bob");
  type("contactValueField", "bobby");
  waitFor("usernameValid");
  snapshot("contacts-add-username");
  click("contactFormSave");
  waitGone("addUsernameContactDialog");
  waitFor("contactRow:Bob");
  EXPECT_TRUE(shown("contactsSection:internal"));
  EXPECT_TRUE(shown("contactsSection:external"));
  snapshot("contacts-list");

  // Edit: the new name replaces the old one.
  click("contactRow:Bob");
  waitFor("contactDetails");
  EXPECT_EQ(item("detailsValue")->property("text").toString(), "bobby.velorapay");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !UiServices::instance().busyShown(); }, 10000));
  snapshot("contacts-details");
  click("detailsEdit");
  waitFor("editContactDialog");
  retype("contactNameField", "Robert");
  snapshot("contacts-edit");
  click("contactFormSave");
  waitGone("editContactDialog");
  waitFor("contactRow:Robert");
  EXPECT_FALSE(item("contactRow:Bob"));

  // Delete: only after the question, and only when it is answered Delete.
  click("contactRow:Ann Lee");
  waitFor("contactDetails");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !UiServices::instance().busyShown(); }, 10000));
  click("detailsDelete");
  waitFor("deleteContactConfirm");
  snapshot("contacts-delete-question");
  click("deleteContactKeep");
  waitGone("deleteContactConfirm");
  EXPECT_TRUE(shown("contactDetails"));
  click("detailsDelete");
  waitFor("deleteContactConfirm");
  click("deleteContactConfirmButton");
  waitGone("contactDetails");
  waitGone("contactRow:Ann Lee");

  // A new session reads the same list from the backend.
  restart("userValidationPage");
  typeDigits("unlockPasscode", pagetest::Passcode);
  waitForRoute("/dashboard-route");
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("dashboardPage") && item("currencyRow:BTC"); }, 20000));
  openContacts();
  waitFor("contactRow:Robert");
  EXPECT_FALSE(item("contactRow:Ann Lee"));
  EXPECT_EQ(backendNames(), QStringList{"Robert"});
}

// An address check that got no answer says so under the field, which shows no error of the
// user's; Add Contact says the same and asks again.
TEST_F(ContactsPages, AnAddressCheckThatGotNoAnswerIsNoWrongAddress) {
  annOnContacts();
  click("addNewContact");
  waitFor("addContactsDialog");
  click("addByAddress");
  waitFor("addAddressContactDialog");
  type("contactNameField", "Ann Lee");
  backend.control("fail-next", {{"count", 1}, {"status", 502}, {"body", "{}"}});
  type("contactValueField", EthAddress);
  waitFor("contactCheckFailed");
  EXPECT_EQ(item("contactCheckFailed")->property("text").toString(),
            i18n("The address could not be checked. Please try again."));
  EXPECT_EQ(item("contactValueField")->property("errorText").toString(), "");
  snapshot("contacts-address-check-failed");
  click("contactFormSave");
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return fToast().message() == i18n("The address could not be checked. Please try again."); }, 10000))
      << fToast().message().toStdString();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return item("walletTypeName") && item("walletTypeName")->property("text").toString() == "Ethereum"; },
      10000));
  EXPECT_FALSE(shown("contactCheckFailed"));
  click("contactFormSave");
  waitGone("addAddressContactDialog");
  waitFor("contactRow:Ann Lee");
}

TEST_F(ContactsPages, SendingToAContactFromItsDetailsNamesItOnTheSummary) {
  annOnContacts(QStringLiteral(
      R"([{"name":"Bob","image":"","username":"bobby","address":"","isInternal":true,"addressCurrencyImage":"",)"
      R"("coin":"","currency":"","status":"","selectedAssetType":"","tokenNetwork":""}])"));
  click("contactRow:Bob");
  waitFor("contactDetails");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !UiServices::instance().busyShown(); }, 10000)); // the history's first load
  click("detailsSend");
  waitFor("selectCurrencyDialog"); // another user: the currency first
  click("pickerRow:BTC");
  waitFor("sendDialog");
  EXPECT_EQ(item("sendRecipient")->property("text").toString(), "bobby");
  type("sendAmount", "0.001");
  continueToSummary();
  waitFor("summaryContact");
  EXPECT_EQ(item("summaryContact")->property("value").toString(), "Bob");
  snapshot("contacts-send-summary");
  click("summaryConfirm");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("sendResult"); }, 10000));
  EXPECT_TRUE(item("resultSuccessful")->isVisible());
  click("resultDone");
  waitGone("sendResult");

  // The details now list the send under its day; a row opens its details.
  click("contactRow:Bob");
  waitFor("contactDetails");
  waitFor("mutualRows");
  EXPECT_EQ(item("mutualRows")->property("count").toInt(), 1);
  EXPECT_FALSE(shown("mutualEmpty"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !UiServices::instance().busyShown(); }, 10000));
  snapshot("contacts-details-history");
  waitFor("currencyDayRow:0");
  click("currencyDayRow:0");
  waitFor("transactionDetailsDialog");
}

TEST_F(ContactsPages, TheSendFormsContactsLinkFillsInAnAddress) {
  annOnContacts(QStringLiteral(
      R"([{"name":"Ann Lee","image":"","username":null,"address":"0x52908400098527886E0F7030069857D2E4169EE7",)"
      R"("isInternal":false,"addressCurrencyImage":"","coin":"eth","currency":"Ethereum","status":"",)"
      R"("selectedAssetType":"coin","tokenNetwork":""}])"));
  // A search on the contacts page does not narrow the picker.
  item("headerSearch")->forceActiveFocus();
  typeKeys("zzz");
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !item("contactRow:Ann Lee") || !item("contactRow:Ann Lee")->isVisible(); }, 5000));
  click("menuEntry:Dashboard");
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown("homeSend"); }, 10000));
  click("homeSend");
  waitFor("pickerRow:BTC");
  click("pickerRow:BTC");
  waitFor("sendContactsLink");
  click("sendContactsLink");
  waitFor("sendContactsDialog");
  waitFor("contactRow:Ann Lee");
  snapshot("contacts-picker");
  click("contactRow:Ann Lee");
  waitGone("sendContactsDialog");
  waitFor("sendDialog");
  EXPECT_EQ(item("sendRecipient")->property("text").toString(), EthAddress);
  EXPECT_EQ(item("sendDialog")->property("coin").toString().toLower(), "eth");
}

} // namespace
