// End to end through the client's own facades: the AuthenticationApi and CustomersApi
// coroutines over real HTTPS on loopback to an in-process development backend, whose
// self-signed certificate the client trusts through its own trust setting. The backend's
// test controls only read the mailbox, expire sessions and inject faults.
//
// Each test keeps the cookie and the credentials record in the fixture's in-memory secure
// store: the desktop keychain is one per test session under one service name, and test
// programs run side by side would overwrite each other's session cookie there.

#include "api/api_test_fixture.h"
#include "client_backend.h"
#include "data/models/credentials_record.h"
#include "lang/lang_cubit.h"
#include "presentation/screens/user_validation/user_validation_view_model.h"
#include "state/session_cubit.h"
#include "state/user_session.h"

#include <QSignalSpy>
#include <functional>

namespace {
using N = Route::Name;

using devtest::anotherCode;
using devtest::Passcode;
using devtest::Password;
// A well-formed address that belongs to nobody on the backend.
const QString OutsideBtc = QStringLiteral("bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq");

// An absent status stays absent instead of turning into 0, so comparing with 1.0 or 0.0 fails on a
// reply that carried no status, and nothing empty is dereferenced.
std::optional<double> statusOf(const std::optional<Number>& status) {
  return status ? std::optional<double>(status->toDouble()) : std::nullopt;
}

// What a facade handed back, in a form the case tables compare.
QString describe(const MainAppResponse& r) {
  // Missing parts are spelled "absent", so a failed comparison tells a reply without a status from
  // one with status 0. The expiry table compares this exact text, so changing the wording means
  // changing the expected outcomes there.
  return QStringLiteral("status %1, msg %2")
      .arg(r.status ? r.status->toText() : QStringLiteral("absent"), r.msg.value_or(QStringLiteral("absent")));
}
QString describe(const TransactionResponseModel& r) {
  return QStringLiteral("%1 transactions").arg(r.list.size());
}
QString describe(const SendQuoteModel& r) {
  return QStringLiteral("status %1, msg %2").arg(r.status).arg(r.msg);
}
QString describe(const MarketResponse& r) {
  return QStringLiteral("status %1, %2 coins").arg(r.status).arg(r.list.size());
}
QString describe(const CurrencyRateResponse& r) {
  return QStringLiteral("usd %1").arg(r.usd);
}

// The result points into the session's own list, so it holds only while that session lives and its
// list is unchanged. It is null when the coin is not listed.
const CurrencyModel* currencyOf(const Session& session, const QString& coin) {
  for (const CurrencyModel& c : session.currencyList)
    if (c.coin == coin)
      return &c;
  return nullptr;
}

// A currency that is not listed reads as -1. Even if it were missing before and after a transfer,
// the checks would still fail, since -1 is not near -1 + 0.001.
double balanceOf(const Session& session, const QString& coin) {
  const CurrencyModel* c = currencyOf(session, coin);
  return c ? c->balance.toDouble() : -1;
}

// Gives each test a backend of its own and the client's facades aimed at it. The repository,
// router, sessions and secure store used by the tests come from the base fixture. The client holds
// one session cookie at a time, so every facade call acts for whoever logged in last; tests with
// two users switch between them with logIn.
class ClientFacades : public ApiFixture {
protected:
  void SetUp() override {
    ApiFixture::SetUp();
    // Done after the base set-up, so the clock and the backend address set here are the ones in
    // force when the test body starts.
    devtest::pointClientAt(backend);
  }

  AuthenticationApi& auth() { return repository.authenticationApi(); }
  CustomersApi& customers() { return repository.customersApi(); }

  // Gives the latest code mailed to this address, so it has to be read again after each new
  // request for a code.
  QString mailedCode(const QString& email) const {
    return QString::fromStdString(backend.lastCode(email.toStdString()));
  }

  // Asks for at least one expired session, so a test cannot go on with a user who was never logged
  // in. A failed ASSERT leaves only this helper; the calling test carries on.
  void expireSessionsOf(const QString& email) {
    ASSERT_GE(backend.control("expire-sessions", {{"email", email.toStdString()}})["expired"].get<int>(), 1);
  }

  // Switches the client to this user: the reply's new cookie replaces the stored one. The status
  // is checked with EXPECT because ASSERT cannot be used in a function that returns a value.
  Session logIn(const QString& email) {
    MainAppResponse reply = awaitTask(auth().login(email, Password));
    EXPECT_EQ(statusOf(reply.status), 1.0) << describe(reply).toStdString();
    // A member of a local is not moved by a plain return, so without std::move the whole session
    // would be copied.
    return std::move(reply.session);
  }

  // Registers with the mailed code, logs in, sets the passcode and keeps the credentials
  // record as the registration wizard does, and claims the username when one is given.
  Session signUp(const QString& email, const QString& username = {}) {
    // The registration status tells how far the user has come: 0.75 means a code is awaited, 0.9
    // that the code is confirmed, 1.0 that the account is open. Each step builds on the one
    // before, so the order is fixed. The code is read from the mailbox only once the request has
    // been answered.
    EXPECT_EQ(awaitTask(auth().emailAndPhoneRequestOTP(email)).status, 0.75);
    EXPECT_EQ(awaitTask(auth().validateEmailOTP(email, mailedCode(email))).status, 0.9);
    EXPECT_EQ(awaitTask(auth().registerAccount(Password)).status, 1.0);
    logIn(email);
    // Needs the session that the log-in just opened; registering alone is not relied on for that.
    MainAppResponse reply = awaitTask(auth().enableBiometrics(Passcode, Utils::getDeviceId()));
    EXPECT_EQ(statusOf(reply.status), 1.0) << describe(reply).toStdString();
    Utils::setCredentials(CredentialsRecord::forPasscode(Passcode, QStringLiteral("centralized")).toStoredForm());
    if (!username.isEmpty()) {
      // Reuses the reply, so the session handed back is the one from the last step taken: with the
      // username when one was claimed, otherwise the one from setting the passcode.
      reply = awaitTask(auth().addUsername(username));
      EXPECT_EQ(statusOf(reply.status), 1.0) << describe(reply).toStdString();
    }
    return std::move(reply.session);
  }

  // Built with the fixture object, before SetUp asks it for its address and certificate.
  // GoogleTest makes a new fixture for every test, so tests can register the same email addresses
  // again.
  devtest::Server backend{devtest::clientBackendOptions()};
};

// --- Trust -------------------------------------------------------------------------------

TEST_F(ClientFacades, TheBackendIsReachedOnlyThroughTheClientsTrustSetting) {
  const QString endpoint = QString::fromStdString(backend->baseUrl() + "/");
  // Replaces the configuration from SetUp with the same address but no certificate, so trust is
  // the single difference between the two calls.
  BackendConfig::setCurrent(BackendConfig::fromValues(endpoint));
  // The refused connection comes back as the facade's fallback record, not as an error the caller
  // has to catch.
  EXPECT_EQ(describe(awaitTask(customers().getMarketsData())).toStdString(), "status 0, 0 coins");
  BackendConfig::setCurrent(BackendConfig::fromValues(endpoint, QString::fromStdString(backend->certificatePath())));
  EXPECT_EQ(describe(awaitTask(customers().getMarketsData())).toStdString(), "status 1, 104 coins");
  EXPECT_EQ(router.depth(), 1); // a refused certificate is no expired session
}

// --- Sign-up -----------------------------------------------------------------------------

TEST_F(ClientFacades, SignUpConfirmsTheMailedCodeOpensTheAccountAndSetsPasscodeAndUsername) {
  const QString email = QStringLiteral("ann@example.com");
  EXPECT_EQ(awaitTask(auth().emailAndPhoneRequestOTP(email)).status, 0.75);
  EXPECT_FALSE(store.values.contains("cookie")); // the first step neither sends nor keeps a cookie
  const QString firstCode = mailedCode(email);
  // Must stop the test here if it fails: anotherCode changes the character at index 5. It turns
  // 123456 into 123457, and 123459 into 123450, so the result is always six digits and always
  // different.
  ASSERT_EQ(firstCode.size(), 6);

  const RegistrationResponseModel wrong = awaitTask(auth().validateEmailOTP(email, anotherCode(firstCode)));
  // A wrong code leaves the registration where it was, waiting for a code. The reason is given in
  // the entry for that code, not in the overall status.
  EXPECT_EQ(wrong.status, 0.75);
  ASSERT_EQ(wrong.otps.size(), 1);
  EXPECT_EQ(wrong.otps[0].status, 0.0);
  EXPECT_EQ(wrong.otps[0].msg, QStringLiteral("Invalid verification code"));

  // A code sent again takes the place of the first one.
  EXPECT_EQ(awaitTask(auth().emailAndPhoneRequestOTP(email)).status, 0.75);
  const QString resentCode = mailedCode(email);
  ASSERT_EQ(resentCode.size(), 6);
  // Two random codes can turn out equal. The old code would then be the valid one, and trying it
  // here would confirm the address ahead of the step below.
  if (resentCode != firstCode) {
    EXPECT_EQ(awaitTask(auth().validateEmailOTP(email, firstCode)).status, 0.75);
  }
  const RegistrationResponseModel confirmed = awaitTask(auth().validateEmailOTP(email, resentCode));
  EXPECT_EQ(confirmed.status, 0.9);
  // Kept to show further down that logging in replaces this cookie with a different one.
  const QString confirmationCookie = storedCookie();
  EXPECT_FALSE(confirmationCookie.isEmpty());

  EXPECT_EQ(awaitTask(auth().registerAccount(Password)).status, 1.0);
  // The confirmation is spent: the same step again asks for the code again.
  EXPECT_EQ(awaitTask(auth().registerAccount(Password)).status, 0.75);

  const MainAppResponse login = awaitTask(auth().login(email, Password));
  ASSERT_EQ(statusOf(login.status), 1.0) << describe(login).toStdString();
  EXPECT_NE(storedCookie(), confirmationCookie);
  EXPECT_EQ(login.session.accountStatus, QStringLiteral("enabled"));
  ASSERT_TRUE(login.session.details);
  // A new account may report its passcode as missing or as empty text; both pass, since a null and
  // an empty QString compare equal.
  EXPECT_EQ(login.session.details->passcode->value.value_or(QString()), QString());
  QStringList coins;
  for (const CurrencyModel& c : login.session.currencyList) {
    coins.append(c.coin);
    EXPECT_GT(c.balance.toDouble(), 0) << c.coin.toStdString();
    EXPECT_FALSE(c.address.isEmpty()) << c.coin.toStdString();
  }
  // Compares the order as well as the coins, so a reordered list fails too.
  EXPECT_EQ(coins, (QStringList{"BTC", "ETH", "LTC", "USDT", "USDC"}));
  // The opening balances together are worth 5000 dollars, give or take one: 4999.50 passes, 4998
  // does not.
  EXPECT_NEAR(login.session.accountValueInDollar.toDouble(), 5000.0, 1.0);

  const MainAppResponse passcode = awaitTask(auth().enableBiometrics(Passcode, std::nullopt));
  ASSERT_EQ(statusOf(passcode.status), 1.0) << describe(passcode).toStdString();
  EXPECT_EQ(passcode.session.details->passcode->value, Passcode);

  // The same name is asked about before and after it is claimed. The second answer shows that a
  // taken name is reported as unavailable even to the user who holds it.
  EXPECT_EQ(awaitTask(customers().checkUsernameAvailability("annie")).status, 1);
  const MainAppResponse named = awaitTask(auth().addUsername("annie"));
  ASSERT_EQ(statusOf(named.status), 1.0) << describe(named).toStdString();
  EXPECT_EQ(named.session.details->userName->value, QStringLiteral("annie"));
  EXPECT_EQ(awaitTask(customers().checkUsernameAvailability("annie")).status, 0);

  // What the backend kept is what the next start page shows.
  const MainAppResponse start = awaitTask(auth().getAppStartPage());
  ASSERT_EQ(statusOf(start.status), 1.0);
  EXPECT_EQ(start.session.details->passcode->value, Passcode);
  EXPECT_EQ(start.session.details->userName->value, QStringLiteral("annie"));
  EXPECT_EQ(start.session.currencyList, login.session.currencyList);
}

// --- Log in and resume after expiry ------------------------------------------------------

struct ResumeCase {
  // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores. Names must also be unique within the table.
  const char* name;
  QString storedPasscode; // in this machine's credentials record
  bool resumed;
  N pageAfter;
};

// Runs the unlock page's view model against the real backend, once per row. The language state is
// here because the view model takes it as an argument.
class Resume : public ClientFacades, public ::testing::WithParamInterface<ResumeCase> {
protected:
  LangCubit langCubit{QLocale("en_US")};
};

TEST_P(Resume, TheUnlockPageResumesTheExpiredSessionWithTheClientsProof) {
  const ResumeCase& c = GetParam();
  const QString email = QStringLiteral("bob@example.com");
  // Leaves the account with passcode 123456 in both rows; what differs is the record on this
  // machine, replaced two steps below.
  signUp(email, "bobby");
  sessions.current()->publish(logIn(email));
  // The same value is typed on the unlock page later, so the record and the typed passcode agree
  // in both rows. It is then the backend that decides: with 654321 stored and typed, the account
  // still holds 123456 and the resume is refused.
  Utils::setCredentials(CredentialsRecord::forPasscode(c.storedPasscode, QStringLiteral("centralized")).toStoredForm());
  router.push(Route::dashboard());
  // Read after the last log-in and before the expiry, so the comparison at the end is with the
  // cookie of the session that expired.
  const QString loggedInCookie = storedCookie();
  expireSessionsOf(email);

  // The start page's answer reports the expiry; the unlock page opens over the dashboard.
  const MainAppResponse start = awaitTask(auth().getAppStartPage());
  EXPECT_EQ(describe(start).toStdString(), "status 0, msg session timeout");
  EXPECT_FALSE(sessions.current()->live());
  // The page may open some time after the facade has answered. Waiting runs the event loop so that
  // the navigation can happen.
  ASSERT_TRUE(QTest::qWaitFor([&] { return router.currentRoute().name == N::UserValidationRoute; }, 10000));
  const auto unlock = std::make_unique<UserValidationViewModel>(repository, sessionCubit, langCubit, sessions);
  unlock->start();
  unlock->edit(c.storedPasscode); // the sixth digit asks the backend to resume
  // The resume is a network round trip started by the edit, so neither the page nor the session
  // may be judged before the view model has finished.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !unlock->working(); }, 30000));
  EXPECT_EQ(router.currentRoute().name, c.pageAfter);

  // Asked in both rows, because the page shown tells what the client did, while this answer tells
  // whether the backend accepts the session again.
  const MainAppResponse after = awaitTask(auth().getAppStartPage());
  if (c.resumed) {
    ASSERT_TRUE(sessionCubit.session().details);
    EXPECT_EQ(sessionCubit.session().details->passcode->value, Passcode);
    EXPECT_EQ(sessionCubit.session().details->userName->value, QStringLiteral("bobby"));
    EXPECT_NE(storedCookie(), loggedInCookie); // a resumed session gets a new cookie
    EXPECT_EQ(statusOf(after.status), 1.0) << describe(after).toStdString();
  } else {
    EXPECT_EQ(describe(after).toStdString(), "status 0, msg session timeout");
    EXPECT_EQ(store.values.value("credentials"), QString()); // signed out on this machine
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Resume,
                         ::testing::Values(ResumeCase{"right_passcode", Passcode, true, N::DashboardRoute},
                                           // The record matches what is typed, the account does not:
                                           // the passcode was changed on another machine.
                                           ResumeCase{"passcode_changed_elsewhere", "654321", false, N::AuthRoute}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClientFacades, ResumeWithAProofForAnotherCookieIsRefused) {
  const QString email = QStringLiteral("cy@example.com");
  signUp(email);
  expireSessionsOf(email);
  // The passcode is the right one, so the refusal can only be due to the proof, which was not made
  // from the stored cookie.
  const MainAppResponse refused = awaitTask(auth().resumeSession(Passcode, QStringLiteral("bm90IGEgcHJvb2Y=")));
  EXPECT_EQ(statusOf(refused.status), 0.0) << describe(refused).toStdString();
  // A refusal must not hand out any of the account's currencies.
  EXPECT_TRUE(refused.session.currencyList.isEmpty());
}

// --- Transfers ---------------------------------------------------------------------------

struct HistoryEntry {
  const char* coin;
  const char* category;
  double amount;           // negative for a send; the client shows its absolute value
  const char* counterpart; // the other user's username
};

// Every expected entry is in the history once, with its amount, direction and counterpart.
void expectHistory(const QList<TransactionsModel>& list, const QList<HistoryEntry>& expected) {
  // Together with the count of exactly one per entry below, equal sizes rule out extra rows: two
  // rows in which two different entries are each found once leave no place for a third.
  EXPECT_EQ(list.size(), expected.size());
  for (const HistoryEntry& e : expected) {
    // Amounts are doubles, so they are matched within 1e-9 and not exactly. A row counts only if
    // it is also an internal transfer, confirmed and free of a fee; an outside transfer needs
    // checks of its own.
    const auto found = std::count_if(list.begin(), list.end(), [&](const TransactionsModel& t) {
      return t.coin() == QLatin1String(e.coin) && t.category() == QLatin1String(e.category) &&
             std::abs(t.amount - e.amount) < 1e-9 && t.userName() == QLatin1String(e.counterpart) &&
             t.type() == QLatin1String("internal") && t.trusted == true && t.fee == 0;
    });
    EXPECT_EQ(found, 1) << e.coin << " " << e.category << " " << e.amount;
  }
}

// The chain must be given as the backend writes it, such as "btc", while the scope matches in any
// letter case. The result is empty when no address fits, which the callers catch by comparing it
// with the address in the user's own session.
QString centralizedAddress(const UsernameAddressesResponse& found, const QString& chain) {
  for (const UsernameAddressModel& a : found.addressesList)
    if (a.blockchain == chain && a.scope.toLower() == QLatin1String("centralized"))
      return a.address;
  return {};
}

TEST_F(ClientFacades, TwoUsersSendToEachOtherAndOneSendsOutside) {
  const QString ann = QStringLiteral("ann@example.com");
  const QString bob = QStringLiteral("bob@example.com");
  // These two sessions are snapshots of the opening balances, and every later balance is measured
  // against them. Bob signs up last, so the client is his until Ann logs in again.
  const Session annStart = signUp(ann, "annie");
  const Session bobStart = signUp(bob, "bobby");

  // Ann, on this machine, sends BTC to Bob by his username.
  logIn(ann);
  const UsernameAddressesResponse bobby = awaitTask(customers().getInternalUsernameAddresses("bobby"));
  ASSERT_EQ(bobby.status, 1);
  const QString bobBtc = centralizedAddress(bobby, "btc");
  EXPECT_EQ(bobBtc, currencyOf(bobStart, "BTC")->address);
  const SendQuoteModel internalQuote = awaitTask(customers().getSendQuote(bobBtc, "0.001", "btc", {}, "coin"));
  EXPECT_EQ(internalQuote.status, 1) << describe(internalQuote).toStdString();
  EXPECT_EQ(internalQuote.cost, 0.0); // no network fee between users
  const SendResponseModel sent = awaitTask(customers().send(bobBtc, "0.001", "btc", QStringLiteral("BTC"), "coin"));
  ASSERT_EQ(sent.status, 1) << sent.msg.toStdString();
  // Stops the test before the hash is dereferenced, both on the next line and when Ann's history
  // is searched for it.
  ASSERT_TRUE(sent.hash && !sent.hash->isEmpty());
  EXPECT_TRUE(sent.explorer.contains(*sent.hash));

  // Bob sees it and sends ETH back.
  logIn(bob);
  const QString annEth = centralizedAddress(awaitTask(customers().getInternalUsernameAddresses("annie")), "eth");
  EXPECT_EQ(annEth, currencyOf(annStart, "ETH")->address);
  ASSERT_EQ(awaitTask(customers().send(annEth, "0.01", "eth", QStringLiteral("ETH"), "coin")).status, 1);
  // Reads the balances afresh; the session from sign-up does not follow later transfers.
  const Session bobNow = awaitTask(customers().getAppStatus()).session;
  // Bob gains exactly what Ann sent and loses exactly what he sent, so no fee was taken from
  // either side.
  EXPECT_NEAR(balanceOf(bobNow, "BTC"), balanceOf(bobStart, "BTC") + 0.001, 1e-9);
  EXPECT_NEAR(balanceOf(bobNow, "ETH"), balanceOf(bobStart, "ETH") - 0.01, 1e-9);
  expectHistory(awaitTask(customers().getAllCurrenciesTransaction()).list,
                {{"BTC", "receive", 0.001, "annie"}, {"ETH", "send", -0.01, "annie"}});
  expectHistory(awaitTask(customers().getCurrencyTransaction("btc", {}, "coin")).list,
                {{"BTC", "receive", 0.001, "annie"}});

  logIn(ann);
  // Also the starting point for the outside transfer below, whose cost is measured against this
  // balance.
  const Session annNow = awaitTask(customers().getAppStatus()).session;
  EXPECT_NEAR(balanceOf(annNow, "BTC"), balanceOf(annStart, "BTC") - 0.001, 1e-9);
  EXPECT_NEAR(balanceOf(annNow, "ETH"), balanceOf(annStart, "ETH") + 0.01, 1e-9);
  const QList<TransactionsModel> annAll = awaitTask(customers().getAllCurrenciesTransaction()).list;
  expectHistory(annAll, {{"BTC", "send", -0.001, "bobby"}, {"ETH", "receive", 0.01, "bobby"}});
  // The hash that the send returned is the id of the row in the sender's history.
  EXPECT_TRUE(
      std::any_of(annAll.begin(), annAll.end(), [&](const TransactionsModel& t) { return t.trId() == *sent.hash; }));
  expectHistory(awaitTask(customers().getCurrencyTransaction("eth", {}, "coin")).list,
                {{"ETH", "receive", 0.01, "bobby"}});

  // An outside address is checked, quoted with its network fee and recorded with it.
  const Outcome<ValidateAddressResponse> checked = awaitTask(customers().validateAddress(OutsideBtc));
  ASSERT_TRUE(checked.record);
  EXPECT_NE(checked.record->status, 0);
  ASSERT_TRUE(checked.record->details);
  EXPECT_EQ(checked.record->details->network, QStringLiteral("Bitcoin"));
  const SendQuoteModel quote = awaitTask(customers().getSendQuote(OutsideBtc, "0.01", "btc", {}, "coin"));
  ASSERT_EQ(quote.status, 1) << describe(quote).toStdString();
  // The cost is optional, so its presence is settled before the value is used here and in the fee
  // checks below.
  ASSERT_TRUE(quote.cost);
  EXPECT_GT(*quote.cost, 0);
  EXPECT_EQ(quote.unit, QStringLiteral("BTC"));
  const SendResponseModel external =
      awaitTask(customers().send(OutsideBtc, "0.01", "btc", QStringLiteral("BTC"), "coin"));
  ASSERT_EQ(external.status, 1) << external.msg.toStdString();
  // The fee comes on top of the amount sent. With a quoted cost of 0.0001, sending 0.01 lowers the
  // balance by 0.0101, and the row shows amount -0.01, fee 0.0001 and full amount 0.0101.
  EXPECT_NEAR(balanceOf(awaitTask(customers().getAppStatus()).session, "BTC"),
              balanceOf(annNow, "BTC") - 0.01 - *quote.cost, 1e-9);
  const QList<TransactionsModel> btc = awaitTask(customers().getCurrencyTransaction("btc", {}, "coin")).list;
  const auto outside =
      std::find_if(btc.begin(), btc.end(), [](const TransactionsModel& t) { return t.to() == OutsideBtc; });
  // Without a matching row the iterator must not be dereferenced, so the test ends here.
  ASSERT_NE(outside, btc.end());
  EXPECT_EQ(outside->trId(), *external.hash);
  EXPECT_EQ(outside->type(), QStringLiteral("external"));
  EXPECT_EQ(outside->category(), QStringLiteral("send"));
  EXPECT_NEAR(outside->amount, -0.01, 1e-9);
  EXPECT_NEAR(outside->fee, *quote.cost, 1e-12);
  EXPECT_NEAR(outside->fullAmount, 0.01 + *quote.cost, 1e-9);
  EXPECT_EQ(outside->trusted, false); // pending until its first confirmation
}

// A history as long as a busy account's (the test control seeds it) reaches the client whole,
// each currency's listing holding its own rows and the pending flag intact.
TEST_F(ClientFacades, ALongSeededHistoryReachesTheClientWhole) {
  const QString ann = QStringLiteral("ann@example.com");
  signUp(ann);
  backend.seedTransactions(ann.toStdString(), 10000, 11);
  // Adds one row with a known id after the bulk, so the test can tell which row must come first.
  // It is pending and a token, which the checks on the first row then look for.
  backend.seedTransactions(
      ann.toStdString(),
      devtest::Json::array(
          {{{"coin", "USDT"}, {"category", "receive"}, {"amount", "250"}, {"pending", true}, {"trid", "0xfeed"}}}));
  const QList<TransactionsModel> all = awaitTask(customers().getAllCurrenciesTransaction()).list;
  // The 10000 seeded rows plus the one added by hand; a limit on the length of the reply would
  // show here.
  ASSERT_EQ(all.size(), 10001);
  EXPECT_EQ(all[0].trId(), QStringLiteral("0xfeed")); // the newest comes first
  EXPECT_EQ(all[0].trusted, false);
  EXPECT_EQ(all[0].amount, 250);
  EXPECT_EQ(all[0].assetType(), QStringLiteral("token"));
  const auto pending =
      std::count_if(all.begin(), all.end(), [](const TransactionsModel& t) { return t.trusted == false; });
  // More than one means that seeded rows are pending too, not just the one added by hand. Fewer
  // than 1000 keeps them under a tenth of the history, so a flag lost or set on every row would
  // fail.
  EXPECT_GT(pending, 1);
  EXPECT_LT(pending, 1000);

  qsizetype listed = 0;
  // USDT and USDC are listed under the eth chain by their token code, so three of the five
  // listings share a chain and must still keep their rows apart.
  for (const auto& [chain, token, coin] :
       {std::tuple{"btc", "", "BTC"}, std::tuple{"eth", "", "ETH"}, std::tuple{"ltc", "", "LTC"},
        std::tuple{"eth", "USDT", "USDT"}, std::tuple{"eth", "USDC", "USDC"}}) {
    const bool isToken = *token != 0;
    // For a chain's own coin the token code is left out altogether, and the asset type says "coin"
    // instead of "token".
    const std::optional<QString> tokenCode = isToken ? std::optional<QString>(token) : std::nullopt;
    const QString assetType = isToken ? QStringLiteral("token") : QStringLiteral("coin");
    const QList<TransactionsModel> one =
        awaitTask(customers().getCurrencyTransaction(chain, tokenCode, assetType)).list;
    // This also holds for an empty listing; rows missing from one are caught by the total after
    // the loop.
    EXPECT_TRUE(std::all_of(one.begin(), one.end(), [&](const TransactionsModel& t) { return t.coin() == coin; }))
        << coin;
    listed += one.size();
  }
  // Each listing holds only its own coin, so the listings do not overlap. Their sizes adding up to
  // the full history then means that no row was dropped.
  EXPECT_EQ(listed, all.size());
}

// --- Expired sessions as the client sees them --------------------------------------------

// How the backend comes to report the expiry: its own expiry of the user's sessions, or a
// reply injected in front of the next command.
struct Injected {
  // The HTTP status of the reply, separate from the "status" field inside the JSON body.
  int status;
  const char* body;
};

struct ExpiryCase {
  const char* name;
  std::optional<Injected> injected; // absent: the backend expires the session itself
  // Takes the repository as an argument because the table is built apart from any fixture, and
  // returns text so that facades with different record types fit in one table.
  std::function<QCoro::Task<QString>(Repository&)> call;
  // Where the expiry arrives with HTTP 200 the backend's own message comes through; in the other
  // rows it is the facade's fallback.
  QString outcome;
  QList<N> stackAfter; // from [Splash, Dashboard]
};

// Takes the task by value, so it is kept in the coroutine's frame until it is awaited; a reference
// to the temporary passed in by the rows would dangle. A facade with another record type needs its
// own describe overload above this point.
template <class Record> QCoro::Task<QString> described(QCoro::Task<Record> facadeCall) {
  co_return describe(co_await std::move(facadeCall));
}

const QList<N> UnlockPushed{N::SplashRoute, N::DashboardRoute, N::UserValidationRoute};
const QList<N> BackToSplash{N::SplashRoute}; // every page of the session gives way
const auto LoginRequired = R"({"status":0,"msg":"Login is required!"})";

class Expiry : public ClientFacades, public ::testing::WithParamInterface<ExpiryCase> {};

TEST_P(Expiry, FacadeGivesItsFallbackAndTheExpiredSessionFlowRunsOnce) {
  const ExpiryCase& c = GetParam();
  const QString email = QStringLiteral("eve@example.com");
  signUp(email, "evie");
  // Hands over a copy, so the session is not passed in as a reference to the state that the
  // sign-in itself may change.
  sessions.signIn(Session(sessionCubit.session()), std::nullopt); // as a sign-in leaves it: live
  router.push(Route::dashboard());
  // An injected reply is used up by one command, so the call under test must be the first one
  // after it. The user's session on the backend is not expired in these rows; the client has only
  // the reply to go by.
  if (c.injected)
    backend.control("fail-next", {{"count", 1}, {"status", c.injected->status}, {"body", c.injected->body}});
  else
    expireSessionsOf(email);

  // Attached after the dashboard was pushed, so it counts only the moves made by the expiry flow.
  QSignalSpy moves(&router, &AppRouter::moved);
  EXPECT_EQ(awaitTask(c.call(repository)).toStdString(), c.outcome.toStdString());
  EXPECT_FALSE(sessions.current()->live());
  ASSERT_TRUE(QTest::qWaitFor([&] { return stackNames() == c.stackAfter; }, 10000)) << c.name;
  // Another round trip gives a second run of the flow every chance to show.
  EXPECT_GT(awaitTask(customers().getCoinRate("bitcoin")).usd, 0);
  // One move is right for both outcomes: the unlock page is pushed in one step, and the return to
  // the splash page is one step however many pages it removes.
  EXPECT_EQ(moves.count(), 1);
  EXPECT_EQ(stackNames(), c.stackAfter);
}

// The injected rows show how the HTTP status picks the page: 200 and 401 put the unlock page over
// the dashboard, while 400 goes back to the splash page. The rows where the backend expires the
// session itself follow the same pattern for the status in their names.
INSTANTIATE_TEST_SUITE_P(
    Forms, Expiry,
    ::testing::Values(
        ExpiryCase{"start_page_200",
                   {},
                   [](Repository& r) { return described(r.authenticationApi().getAppStartPage()); },
                   "status 0, msg session timeout",
                   UnlockPushed},
        ExpiryCase{"app_status_200",
                   {},
                   [](Repository& r) { return described(r.customersApi().getAppStatus()); },
                   "status 0, msg session timeout",
                   UnlockPushed},
        ExpiryCase{"history_401",
                   {},
                   [](Repository& r) { return described(r.customersApi().getAllCurrenciesTransaction()); },
                   "0 transactions",
                   UnlockPushed},
        ExpiryCase{"quote_401",
                   {},
                   [](Repository& r) {
                     return described(r.customersApi().getSendQuote(OutsideBtc, "0.01", "btc", {}, "coin"));
                   },
                   "status 0, msg get quote error",
                   UnlockPushed},
        ExpiryCase{"username_400",
                   {},
                   [](Repository& r) { return described(r.authenticationApi().addUsername("eve2")); },
                   "status 0, msg Error occured username",
                   BackToSplash},
        ExpiryCase{"language_setting_400",
                   {},
                   [](Repository& r) {
                     return described(r.customersApi().updateSetting(
                         {{"type", "language"}, {"name", "preferred_language"}, {"value", "en_US"}}));
                   },
                   "status 0, msg Error occured update setting",
                   BackToSplash},
        ExpiryCase{"injected_401", Injected{401, LoginRequired},
                   [](Repository& r) { return described(r.customersApi().getMarketsData()); }, "status 0, 0 coins",
                   UnlockPushed},
        ExpiryCase{"injected_400", Injected{400, LoginRequired},
                   [](Repository& r) { return described(r.customersApi().getCoinRate("bitcoin")); }, "usd 0",
                   BackToSplash},
        ExpiryCase{"injected_200", Injected{200, R"({"status":0,"msg":"session timeout"})"},
                   [](Repository& r) {
                     // The account exists and the password is right, so this log-in can fail only
                     // through the injected reply. It shows that the expiry is recognised even in
                     // the answer to a log-in.
                     return described(r.authenticationApi().login(QStringLiteral("eve@example.com"), Password));
                   },
                   "status 0, msg session timeout", UnlockPushed}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Account closure and recovery --------------------------------------------------------

TEST_F(ClientFacades, ClosedAccountLogsInAsDeletedAndIsRecovered) {
  const QString email = QStringLiteral("max@example.com");
  const Session opened = signUp(email, "maxi");

  // A wrong password must leave both the account and the session as they were: the next call
  // closes the account without a new log-in.
  const DeleteAccountResponse refused = awaitTask(customers().deleteAccount("Wrong#Pass1"));
  EXPECT_EQ(refused.status, 0);
  EXPECT_FALSE(refused.error.isEmpty());
  EXPECT_EQ(awaitTask(customers().deleteAccount(Password)).status, 1);

  // Closing does not block the log-in. It succeeds with the account marked as deleted, and this
  // session is the one that the recovery below runs in.
  const MainAppResponse login = awaitTask(auth().login(email, Password));
  ASSERT_EQ(statusOf(login.status), 1.0) << describe(login).toStdString();
  EXPECT_EQ(login.session.accountStatus, QStringLiteral("deleted"));

  // The refusal's text is read from msg here, while the refused closure above gives it in error.
  const DeleteAccountResponse wrongRecovery = awaitTask(customers().recoverAccount("Wrong#Pass1"));
  EXPECT_EQ(wrongRecovery.status, 0);
  EXPECT_FALSE(wrongRecovery.msg.isEmpty());
  EXPECT_EQ(awaitTask(customers().recoverAccount(Password)).status, 1);

  // Asked without logging in again, so the session opened while the account was closed has to
  // serve the recovered account as well.
  const MainAppResponse start = awaitTask(auth().getAppStartPage());
  ASSERT_EQ(statusOf(start.status), 1.0) << describe(start).toStdString();
  EXPECT_EQ(start.session.accountStatus, QStringLiteral("enabled"));
  EXPECT_EQ(start.session.details->userName->value, QStringLiteral("maxi"));
  EXPECT_EQ(start.session.currencyList, opened.currencyList); // the wallet came back untouched
}

} // namespace
