// The contacts view model and the add and edit forms against a scripted backend that keeps
// the list it is sent: what is saved, what is refused, and which check answers count.

#include "api/api_test_fixture.h"
#include "presentation/screens/contacts/contact_form_view_model.h"
#include "presentation/screens/contacts/contacts_view_model.h"
#include "presentation/screens/transactions/transaction_view_model.h"
#include "state/user_session.h"
#include "support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

using Kind = ContactFormViewModel::Kind;
// Starts with "0x" and is 42 characters long, which is what the scripted backend below accepts as
// an Ethereum address.
constexpr auto EthAddress = "0x52908400098527886E0F7030069857D2E4169EE7";

CurrencyModel currency(const char* coin, const char* name, const char* type = "coin", const char* network = "") {
  CurrencyModel c;
  c.coin = coin;
  c.name = name;
  c.type = type;
  c.network = network;
  c.icon = QStringLiteral("https://icons.example/%1.png").arg(coin);
  return c;
}

// Connects the view models to the scripted backend. A save sends the whole list; answer() records
// it in saved and returns a session that contains it, and the contacts view model then shows the
// list from that session. Tests therefore look both at the text that was sent and at the rows that
// result. setStored() publishes a session directly, as if the list had been changed elsewhere.
class ContactsTest : public ApiFixture {
protected:
  // The view models are members and exist before this runs, so they learn of the session from its
  // publication. The starting state is a user with no contacts value.
  void SetUp() override {
    ApiFixture::SetUp();
    server.setHandler([this](const RecordedRequest& request) { return answer(request); });
    setStored(std::nullopt);
  }

  // The backend: "bobby" and "annie" are users (any case); an address starting "0x" of 42
  // characters is an Ethereum one; a save keeps the list and answers with it.
  ScriptedReply answer(const RecordedRequest& request) {
    // Requests are told apart by the command that appears as a key in the body. A body that is not
    // a JSON object gives an empty object and falls through to the status 0 at the end.
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    if (body.contains("userNameExists")) {
      if (failChecks)
        return ScriptedReply::json(500, "{}");
      const QString name = body["userNameExists"].toObject()["username"].toString().toLower();
      const bool held = name == "bobby" || name == "annie";
      // Status 1 means the name is still free, and 0 that a user holds it. For a contact form 0 is
      // thus the good answer: "bobby" gives 0 and is valid, "nobody" gives 1 and is not.
      ScriptedReply reply = ScriptedReply::json(
          200, QStringLiteral(R"({"status":%1,"username":"%2"})").arg(held ? 0 : 1).arg(name).toUtf8());
      // The delay lets a test type another name while this answer is still on its way.
      reply.delayMs = name == "slowpoke" ? 1500 : 0;
      return reply;
    }
    if (body.contains("validateAddress")) {
      const QString address = body["validateAddress"].toObject()["address"].toString();
      if (address.startsWith("0x") && address.size() == 42)
        return ScriptedReply::json(200, R"({"status":1,"details":{"network":"Ethereum","address":"x"}})");
      // Accepted as an address, but for a network that setStored() puts under no currency name, so
      // the form has nothing to choose.
      if (address.startsWith("bc1"))
        return ScriptedReply::json(200, R"({"status":1,"details":{"network":"Dogecoin","address":"x"}})");
      return ScriptedReply::json(200, R"({"status":0})");
    }
    if (body.contains("staticUpdateUser")) {
      // The refusal is a status 0 inside a successful HTTP reply, so the client has to read the
      // body to notice it.
      if (failSaves)
        return ScriptedReply::json(200, R"({"status":0,"msg":"no"})");
      // Takes the first field of the update, which relies on a contacts save carrying its list
      // there.
      const QJsonObject fields = body["staticUpdateUser"].toObject()["fields"].toObject();
      const QString value = fields.begin()->toObject()["value"].toString();
      saved.append(value);
      QJsonObject contacts{{"type", "contacts"}, {"value", value}};
      // The answered session lists the currencies of currenciesJson, by default just Ethereum, and
      // not the three that setStored() publishes.
      QJsonObject session{{"details", QJsonObject{{"contacts", contacts}}},
                          {"currencyList", QJsonDocument::fromJson(currenciesJson).array()}};
      return ScriptedReply::json(200, QJsonDocument(QJsonObject{{"status", 1}, {"msg", "ok"}, {"session", session}})
                                          .toJson(QJsonDocument::Compact));
    }
    if (body.contains("listRawTransactions")) {
      ++historyLoads;
      ScriptedReply reply = ScriptedReply::json(200, historyJson);
      // Long enough for a test to see the state in which the history is still loading.
      reply.delayMs = 300;
      return reply;
    }
    return ScriptedReply::json(200, R"({"status":0})");
  }

  // Publishes a complete new session, replacing the details and currencies. Without a value
  // nothing is stored yet; text that is not a list is passed on as it is, which lets a test store
  // an unreadable value.
  void setStored(const std::optional<QString>& value) {
    Session session;
    session.details = SessionDetails{};
    session.details->contacts = ParametersModel{QStringLiteral("contacts"), value};
    session.currencyList = {currency("eth", "Ethereum"), currency("btc", "Bitcoin"),
                            currency("usdt", "Tether", "token", "ethereum")};
    sessions.current()->publish(std::move(session));
  }
  // Dereferences the details and the contacts entry unchecked, which holds once SetUp has
  // published a session. A missing value reads as an empty string.
  QString storedValue() const { return sessionCubit.session().details->contacts->value.value_or(QString()); }
  // A list of two contacts: Ann Lee at an Ethereum address and the user bobby.
  void storeAnnAndBob() {
    ContactList list;
    ContactsModel ann;
    ann.name = "Ann Lee";
    ann.address = EthAddress;
    ann.coin = "eth";
    ann.currency = "Ethereum";
    list.append(ann);
    ContactsModel bob;
    bob.name = "Bob";
    bob.username = "bobby";
    bob.address = QString();
    bob.isInternal = true;
    list.append(bob);
    setStored(list.encode());
  }
  // The forms are held through unique_ptr, so a returned reference stays valid when a later call
  // makes the vector grow. An Edit form works on the contact chosen in the contacts view model, so
  // select() has to come first.
  ContactFormViewModel& form(Kind kind) {
    forms.push_back(std::make_unique<ContactFormViewModel>(repository, sessionCubit, contacts, kind));
    return *forms.back();
  }
  // Returns at once if no check is running, so call it after the edit that starts one. The result
  // may be any state other than Checking, and the caller still has to compare it.
  bool waitForCheck(ContactFormViewModel& f) {
    return QTest::qWaitFor([&] { return f.check() != ContactFormViewModel::Checking; }, 5000);
  }
  // Counts the requests since the test began whose body contains the command, so a test with
  // several forms has to compare the count before and after.
  int requests(const char* command) const {
    return static_cast<int>(std::count_if(server.requests().begin(), server.requests().end(),
                                          [command](const RecordedRequest& r) { return r.body.contains(command); }));
  }
  // The shown row of that name.
  int rowOf(const QString& name) {
    // Shown rows are not in stored order, since contacts who are users come first; this finds the
    // index that select() expects, or -1.
    for (int i = 0; i < contacts.shown()->count(); ++i)
      if (contacts.shown()->row(i)->contact.name == name)
        return i;
    return -1;
  }

  QByteArray currenciesJson = R"([{"coin":"eth","name":"Ethereum","type":"coin"}])";
  // Bob's internal transfer to Ann, a send to Ann Lee's address, and one to a stranger.
  QByteArray historyJson =
      R"({"status":1,"list":[)"
      R"({"From":"0xB0B","To":"0xANN","Time":1709600000,"Fee":0,"Currency":"btc","Coin":"btc","CoinName":"Bitcoin","Category":"receive","userName":"BOBBY","FullAmount":0.1},)"
      R"({"From":"0xME","To":"0x52908400098527886E0F7030069857D2E4169EE7","Time":1709500000,"Fee":0.001,"Currency":"eth","Coin":"eth","CoinName":"Ethereum","Category":"send","userName":"","FullAmount":-0.5},)"
      R"({"From":"0xME","To":"0xSTRANGER","Time":1709400000,"Fee":0.001,"Currency":"eth","Coin":"eth","CoinName":"Ethereum","Category":"send","userName":"","FullAmount":-0.2}]})";
  int historyLoads = 0;
  bool failChecks = false;
  bool failSaves = false;
  QStringList saved;
  // The order of these members matters: contacts takes the address of history, and the forms refer
  // to contacts. Destruction runs in reverse, so the forms go before what they use.
  TransactionViewModel history{repository, sessionCubit};
  ContactsViewModel contacts{repository, sessionCubit, *sessions.current(), &history};
  std::vector<std::unique_ptr<ContactFormViewModel>> forms;
  ToastRecorder toasts;
};

// The blanks around the name and address are typed on purpose; the saved record must not contain
// them.
TEST_F(ContactsTest, AnAddressContactIsSavedWithItsCurrencyAndShown) {
  auto& f = form(Kind::AddAddress);
  f.editName("Ann Lee  ");
  f.editValue(QString(" ") + EthAddress);
  ASSERT_TRUE(waitForCheck(f));
  EXPECT_EQ(f.check(), ContactFormViewModel::Valid);
  // No currency was picked in the form. The network name in the answer, "Ethereum", matches a
  // wallet currency, which then supplies the saved coin "eth".
  EXPECT_EQ(f.network().value("name").toString(), "Ethereum"); // chosen by the check
  QSignalSpy done(&f, &ContactFormViewModel::saved);
  f.submit();
  ASSERT_TRUE(done.wait(5000));
  ASSERT_EQ(saved.size(), 1);
  const auto list = ContactList::decode(saved.front());
  ASSERT_TRUE(list && list->entries().size() == 1);
  const ContactsModel& c = *list->entries()[0].contact;
  EXPECT_EQ(c.name, "Ann Lee");
  EXPECT_EQ(c.address, EthAddress);
  EXPECT_EQ(c.coin, "eth");
  EXPECT_EQ(c.currency, "Ethereum");
  // The row appears without a reload, because the reply to the save brings the new session.
  EXPECT_EQ(contacts.shown()->count(), 1);
  EXPECT_EQ(toasts.messages(), QStringList{"Contact added successfully"});
}

// Each case makes a fresh form and expects exactly one toast, so a form with a fault must report
// it once and send nothing.
TEST_F(ContactsTest, AFormIsRefusedUntilItIsRight) {
  storeAnnAndBob();
  struct Case {
    Kind kind;
    const char* name;
    const char* value;
    const char* toast;
  };
  const Case cases[] = {
      {Kind::AddAddress, "Carl", "not an address", "Please enter valid address"},
      {Kind::AddAddress, "Carl", "", "Please enter valid address"},
      {Kind::AddAddress, "Carl", "bc1qxyz", "Select Wallet Type"}, // valid, but no wallet currency of that name
      {Kind::AddAddress, "   ", EthAddress, "Please enter valid name for your contact"},
      {Kind::AddAddress, " ann lee ", EthAddress, "A contact with this name already exists"},
      {Kind::AddUsername, "BOB", "annie", "A contact with this name already exists"},
      {Kind::AddUsername, "", "annie", "Please enter valid name for your contact"},
      {Kind::AddUsername, "Carl", "nobody", "Username does not exist"},
      {Kind::AddUsername, "Carl", "bo b", "Username does not exist"},
      {Kind::AddUsername, "Carl", "", "Username does not exist"},
  };
  for (const Case& c : cases) {
    toasts.toasts.clear();
    auto& f = form(c.kind);
    f.editName(c.name);
    f.editValue(c.value);
    // Lets the check finish first, because a submit during a running check is held back instead of
    // being refused at once.
    ASSERT_TRUE(waitForCheck(f)) << c.value;
    f.submit();
    EXPECT_EQ(toasts.messages(), QStringList{c.toast}) << c.name << " / " << c.value;
  }
  EXPECT_TRUE(saved.isEmpty());
}

// The asks column says whether a text reaches the server. "bo b", "bob" and "bob!x" cannot be
// usernames and are refused locally, while "@" leaves nothing after normalising and so stays
// Unchecked.
TEST_F(ContactsTest, UsernamesAreNormalisedAndOnlyAGoodAnswerForThemCounts) {
  struct Case {
    const char* typed;
    int check;
    bool asks;
  };
  const Case cases[] = {
      {"bobby", ContactFormViewModel::Valid, true},           {" @bobby ", ContactFormViewModel::Valid, true},
      {"Bobby.velorapay", ContactFormViewModel::Valid, true}, {"nobody", ContactFormViewModel::Invalid, true},
      {"@", ContactFormViewModel::Unchecked, false},          {"bo b", ContactFormViewModel::Invalid, false},
      {"bob", ContactFormViewModel::Invalid, false}, // shorter than any username
      {"bob!x", ContactFormViewModel::Invalid, false},
  };
  for (const Case& c : cases) {
    // Requests add up over the forms of this test, so the difference is what belongs to this case.
    const int before = requests("userNameExists");
    auto& f = form(Kind::AddUsername);
    f.editValue(c.typed);
    ASSERT_TRUE(waitForCheck(f));
    EXPECT_EQ(f.check(), c.check) << c.typed;
    EXPECT_EQ(requests("userNameExists") - before, c.asks ? 1 : 0) << c.typed;
  }
  // The blanks go first, then the leading @ and the suffix in whatever case it was typed; the case
  // of the name itself is kept.
  EXPECT_EQ(ContactFormViewModel::normalizeUsername(" @Bobby.VELORAPAY "), "Bobby");
}

// A server error gives Failed and not Invalid, so the user is not told that an existing username
// does not exist.
TEST_F(ContactsTest, AFailedCheckIsNoTickAndSavesNothing) {
  failChecks = true;
  auto& f = form(Kind::AddUsername);
  f.editName("Bob");
  f.editValue("bobby");
  ASSERT_TRUE(waitForCheck(f));
  EXPECT_EQ(f.check(), ContactFormViewModel::Failed);
  f.submit();
  EXPECT_EQ(toasts.messages(), QStringList{"The username could not be checked. Please try again."});
  // submit() has already put the form back into Checking, otherwise the wait below would return at
  // once with Failed. The flag has to change before that wait lets the new request be answered.
  failChecks = false; // the failed toast asked again: this time the answer comes
  ASSERT_TRUE(waitForCheck(f));
  EXPECT_EQ(f.check(), ContactFormViewModel::Valid);
  // The repeated check does not save by itself; the user has to submit again.
  EXPECT_TRUE(saved.isEmpty());
}

TEST_F(ContactsTest, AnAnswerForAnEarlierTextIsNeverApplied) {
  auto& f = form(Kind::AddUsername);
  f.editValue("slowpoke"); // answered 1.5 s late: no user holds it
  // Makes sure the first request has really gone out; an edit made sooner could replace the text
  // before it is asked about, and there would be no late answer to test.
  ASSERT_TRUE(QTest::qWaitFor([&] { return requests("userNameExists") == 1; }, 5000));
  f.editValue("bobby");
  // The edit resets the state immediately, so a result for the old text is not shown beside the
  // new one.
  EXPECT_EQ(f.check(), ContactFormViewModel::Checking);
  ASSERT_TRUE(waitForCheck(f));
  EXPECT_EQ(f.check(), ContactFormViewModel::Valid);
  // If the late answer were applied, its status 1 would turn the state to Invalid, since nobody
  // holds "slowpoke".
  QTest::qWait(1500); // the late answer for "slowpoke" arrives and changes nothing
  EXPECT_EQ(f.check(), ContactFormViewModel::Valid);
}

TEST_F(ContactsTest, AddWaitsForTheCheckOfWhatIsTypedNow) {
  auto& f = form(Kind::AddUsername);
  f.editName("Bob");
  f.editValue("bobby");
  QSignalSpy done(&f, &ContactFormViewModel::saved);
  f.submit(); // the check has not even been asked yet
  // Submitting during a check is neither refused nor lost: the form remembers it and saves once
  // the answer is good.
  EXPECT_TRUE(toasts.messages().isEmpty());
  ASSERT_TRUE(done.wait(5000));
  const auto list = ContactList::decode(saved.value(0));
  ASSERT_TRUE(list && list->entries().size() == 1);
  EXPECT_EQ(list->entries()[0].contact->username, "bobby");
  EXPECT_TRUE(list->entries()[0].contact->isInternal);

  auto& g = form(Kind::AddUsername);
  g.editName("Nobody");
  g.editValue("nobody");
  // The same early submit with a bad answer: the toast is out by the time the check ends, and the
  // number of saves stays at the one from the first form.
  g.submit();
  ASSERT_TRUE(waitForCheck(g));
  EXPECT_EQ(toasts.messages().last(), "Username does not exist");
  EXPECT_EQ(saved.size(), 1);
}

// Opening the form starts a check of the saved address, and a changed address has to pass the same
// check before it replaces the old one.
TEST_F(ContactsTest, AnEditedAddressIsCheckedLikeANewOne) {
  storeAnnAndBob();
  ASSERT_TRUE(contacts.select(rowOf("Ann Lee")));
  auto& f = form(Kind::Edit);
  EXPECT_FALSE(f.internal());
  ASSERT_TRUE(waitForCheck(f)); // the saved address is checked as the form opens
  f.editValue("0xnot-an-address");
  ASSERT_TRUE(waitForCheck(f));
  EXPECT_EQ(f.addressError(), "x Invalid wallet address");
  f.submit();
  EXPECT_EQ(toasts.messages(), QStringList{"Please enter valid address"});
  EXPECT_TRUE(saved.isEmpty());

  const QString other = "0x00000000000000000000000000000000000000AA";
  f.editValue(other);
  f.editName("Ann L.");
  QSignalSpy done(&f, &ContactFormViewModel::saved);
  // Submitted without waiting, so the save follows the check of the new address.
  f.submit();
  ASSERT_TRUE(done.wait(5000));
  const auto list = ContactList::decode(saved.value(0));
  ASSERT_TRUE(list && list->entries().size() == 2);
  EXPECT_EQ(list->entries()[0].contact->name, "Ann L.");
  EXPECT_EQ(list->entries()[0].contact->address, other);
  EXPECT_EQ(list->entries()[0].contact->coin, "eth");
  // The edited record is replaced in its place, and the one after it stays where it was.
  EXPECT_EQ(list->entries()[1].contact->name, "Bob");
}

TEST_F(ContactsTest, AnEditKeepsItsOwnNameButTakesNoOtherContactsName) {
  storeAnnAndBob();
  ASSERT_TRUE(contacts.select(rowOf("Bob")));
  auto& f = form(Kind::Edit);
  EXPECT_TRUE(f.internal());
  // No wait is needed here: the username already saved counts as valid when the form opens.
  EXPECT_EQ(f.check(), ContactFormViewModel::Valid); // the username it is saved under
  f.editName("ann lee");
  f.submit();
  EXPECT_EQ(toasts.messages(), QStringList{"A contact with this name already exists"});
  // Trimmed and compared without case this equals the contact's own name, which is allowed; the
  // spelling "BOB" is what gets saved.
  f.editName(" BOB ");
  f.editValue("annie");
  QSignalSpy done(&f, &ContactFormViewModel::saved);
  f.submit();
  ASSERT_TRUE(done.wait(5000));
  const auto list = ContactList::decode(saved.value(0));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->entries()[1].contact->name, "BOB");
  EXPECT_EQ(list->entries()[1].contact->username, "annie");
  // The edit leaves the status without a value instead of turning it into an empty string.
  EXPECT_EQ(list->entries()[1].contact->status, std::nullopt);
}

// With equal names the address is the sole difference, so the deletion has to go by the whole
// record and its position.
TEST_F(ContactsTest, EditAndDeleteActOnTheChosenRecordAlone) {
  // Two contacts of one name, as an older client could save them.
  const QString twins = QStringLiteral(
      R"([{"name":"Ann","image":"","address":"0xA","addressCurrencyImage":"","coin":"eth","currency":"Ethereum"}, )"
      R"({"name":"Ann","image":"","address":"0xB","addressCurrencyImage":"","coin":"eth","currency":"Ethereum"}])");
  setStored(twins);
  ASSERT_EQ(contacts.shown()->count(), 2);
  // Chosen by row, because rowOf() would return the first of the two.
  ASSERT_TRUE(contacts.select(1));
  QSignalSpy deleted(&contacts, &ContactsViewModel::deleted);
  contacts.deleteContact();
  ASSERT_TRUE(deleted.wait(5000));
  const auto list = ContactList::decode(saved.value(0));
  ASSERT_TRUE(list && list->entries().size() == 1);
  // Row 1 held 0xB, so 0xA has to be the one that remains.
  EXPECT_EQ(list->entries()[0].contact->address, "0xA");
  EXPECT_EQ(contacts.shown()->count(), 1);
  EXPECT_EQ(toasts.messages(), QStringList{"Contact deleted successfully"});
}

TEST_F(ContactsTest, AChangeIsMadeOnTheNewestListAndNeverOverAnUnreadableOne) {
  storeAnnAndBob();
  ASSERT_TRUE(contacts.select(rowOf("Ann Lee")));
  // Meanwhile another device saved a list with Carl, and a record this client cannot read.
  const QString newer =
      storedValue().chopped(1) +
      R"(, {"name":"Carl","image":"","address":"0xC","addressCurrencyImage":"","coin":"eth","currency":"Ethereum","v2":{"x":1}}, {"kind":"group"}])";
  // Published after the selection, so the deletion starts from a choice made on an older list and
  // has to be applied to this one.
  setStored(newer);
  QSignalSpy deleted(&contacts, &ContactsViewModel::deleted);
  contacts.deleteContact();
  ASSERT_TRUE(deleted.wait(5000));
  // The expected text is the newer list without its first record, so Carl's unknown "v2" key and
  // the unreadable group have to survive unchanged. The pattern stops at the first closing brace,
  // which works because Ann's record has no nested object.
  EXPECT_EQ(saved.value(0), QString(newer).replace(QRegularExpression(R"(^\[\{"name":"Ann Lee"[^}]*\}, )"), "["));

  // Bob, once chosen, is changed on another device: the old record is no longer there to delete.
  ASSERT_TRUE(contacts.select(rowOf("Bob")));
  // The chosen record now differs from the stored one in its username, so it is not found, and
  // nothing is deleted in its stead.
  setStored(storedValue().replace(R"("username":"bobby")", R"("username":"bobby2")"));
  toasts.toasts.clear();
  contacts.deleteContact();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !toasts.messages().isEmpty(); }, 5000));
  EXPECT_EQ(toasts.messages(), QStringList{"Error delete contact"});
  // The one save is still the first deletion.
  EXPECT_EQ(saved.size(), 1);
  toasts.toasts.clear();

  setStored(R"({"not":"a list"})");
  // An unreadable value shows no rows, just like an empty list, and this flag is what tells the
  // two apart.
  EXPECT_TRUE(contacts.unreadable());
  EXPECT_EQ(contacts.shown()->count(), 0);
  auto& f = form(Kind::AddUsername);
  f.editName("Bob");
  f.editValue("bobby");
  // Saving here would replace the stored value with a list holding Bob alone, so the form has to
  // refuse although its input is right.
  f.submit();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !toasts.messages().isEmpty(); }, 5000));
  EXPECT_EQ(toasts.messages(), QStringList{"Your saved contacts could not be read, so they cannot be changed now."});
  EXPECT_EQ(saved.size(), 1);
}

// The backend answers with status 0. The session, the rows and the deleted signal must all show
// that nothing happened, and the user gets an error toast.
TEST_F(ContactsTest, ARefusedSaveChangesNothing) {
  storeAnnAndBob();
  const QString before = storedValue();
  failSaves = true;
  ASSERT_TRUE(contacts.select(rowOf("Bob")));
  QSignalSpy deleted(&contacts, &ContactsViewModel::deleted);
  contacts.deleteContact();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !toasts.messages().isEmpty(); }, 5000));
  EXPECT_EQ(toasts.messages(), QStringList{"Error delete contact"});
  EXPECT_EQ(deleted.count(), 0);
  EXPECT_EQ(storedValue(), before);
  EXPECT_EQ(contacts.shown()->count(), 2);
}

// An empty list of mutual transactions can mean "none" or "not loaded yet"; mutualPending() keeps
// the two apart while the 300 ms reply is on its way.
TEST_F(ContactsTest, TheFirstOpeningWaitsForTheHistoryInsteadOfSayingThereIsNone) {
  storeAnnAndBob();
  ASSERT_TRUE(contacts.select(rowOf("Bob")));
  contacts.getMutualTransaction();
  EXPECT_TRUE(contacts.mutualPending()); // not "no mutual transactions" while the history loads
  EXPECT_EQ(contacts.mutual()->count(), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !contacts.mutualPending(); }, 5000));
  // Of the three transactions one matches: its userName "BOBBY" is the contact's "bobby" in
  // another case.
  ASSERT_EQ(contacts.mutual()->count(), 1); // matched by username, another case
  EXPECT_FALSE(contacts.mutualDetailsOf(0).value("amount").toString().isEmpty());
  // A row beyond the end gives an empty map.
  EXPECT_TRUE(contacts.mutualDetailsOf(5).isEmpty());

  // A later opening shows the history held at once, and reads it again behind it.
  ASSERT_TRUE(contacts.select(rowOf("Ann Lee")));
  contacts.getMutualTransaction();
  // The history from the first opening is still held, so the rows are there without waiting.
  EXPECT_FALSE(contacts.mutualPending());
  ASSERT_EQ(contacts.mutual()->count(), 1);
  // This time identifies the send to Ann Lee's address: an external contact is matched by address,
  // not by username.
  EXPECT_EQ(contacts.mutual()->rows().at(0).time, 1709500000);
  // The second load is the refresh behind the shown rows; after it there must still be one row,
  // not a duplicate.
  ASSERT_TRUE(QTest::qWaitFor([&] { return historyLoads == 2 && !history.loading(); }, 5000));
  EXPECT_EQ(contacts.mutual()->count(), 1);
}

// "ann" finds Ann Lee by her name and Zed by his username "annie"; Bob matches in neither.
TEST_F(ContactsTest, SearchFindsNamesAndUsernamesInAnyCase) {
  setStored(
      R"([{"name":"Ann Lee","image":"","addressCurrencyImage":"","coin":"","currency":""}, )"
      R"({"name":"Zed","image":"","username":"annie","isInternal":true,"addressCurrencyImage":"","coin":"","currency":""}, )"
      R"({"name":"Bob","image":"","username":"bobby","isInternal":true,"addressCurrencyImage":"","coin":"","currency":""}])");
  for (const char* text : {"ann", "ANN"}) {
    contacts.searchContacts(text);
    ASSERT_EQ(contacts.shown()->count(), 2) << text;
    EXPECT_EQ(contacts.shown()->row(0)->contact.name, "Zed"); // the other users first
    EXPECT_EQ(contacts.shown()->row(1)->contact.name, "Ann Lee");
  }
  contacts.searchContacts("nothing");
  EXPECT_EQ(contacts.shown()->count(), 0);
  // Tells whether contacts exist at all, whatever the search leaves on show, so an unsuccessful
  // search is not taken for an empty list.
  EXPECT_TRUE(contacts.hasContacts());
  // Clears the search as well as restoring the rows.
  contacts.initContactsList();
  EXPECT_EQ(contacts.shown()->count(), 3);
  EXPECT_EQ(contacts.searchText(), "");
}

// The wallet published by setStored() has eth, btc and usdt. A contact in doge therefore gives an
// empty target and a toast, while the usdt token on ethereum is found and gives everything a
// transfer needs.
TEST_F(ContactsTest, SendingNeedsTheContactsCurrencyInTheWallet) {
  setStored(
      R"([{"name":"Doge","image":"","address":"D5x","addressCurrencyImage":"","coin":"doge","currency":"Dogecoin"}, )"
      R"({"name":"Tee","image":"","address":"0xT","addressCurrencyImage":"","coin":"usdt","currency":"Tether","selectedAssetType":"token","tokenNetwork":"ethereum"}])");
  ASSERT_TRUE(contacts.select(rowOf("Doge")));
  EXPECT_TRUE(contacts.sendTarget().isEmpty());
  EXPECT_EQ(toasts.messages(), QStringList{"This currency is no longer in your wallet."});
  ASSERT_TRUE(contacts.select(rowOf("Tee")));
  const QVariantMap target = contacts.sendTarget();
  EXPECT_EQ(target.value("coin"), "usdt");
  EXPECT_EQ(target.value("type"), "token");
  EXPECT_EQ(target.value("network"), "ethereum");
  EXPECT_EQ(target.value("recipient"), "0xT");
  EXPECT_EQ(target.value("name"), "Tee");
}

// The hint comes from the contacts already held, so it is right after the edit, without waiting
// for the backend's check. "@BOBBY" is normalised and compared without case, which finds the
// contact named "Bob".
TEST_F(ContactsTest, AnAddressOrUsernameSavedUnderAnotherNameIsPointedOut) {
  storeAnnAndBob();
  auto& f = form(Kind::AddUsername);
  f.editValue("@BOBBY");
  EXPECT_EQ(f.savedAs(), "Bob");
  f.editValue("annie");
  // "annie" is an existing user but saved under no contact, so there is no name to show.
  EXPECT_EQ(f.savedAs(), "");
  auto& g = form(Kind::AddAddress);
  g.editValue(EthAddress);
  EXPECT_EQ(g.savedAs(), "Ann Lee");
}

} // namespace
