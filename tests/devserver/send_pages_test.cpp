// Sending through the real pages against the development backend: the picker, the form, the
// summary, the passcode and the result, with the backend's faults and delays where a case
// needs them.

#include "access_pages_fixture.h"

#include "state/session_cubit.h"

#include <algorithm>
#include <cmath>

namespace {

using pagetest::AnnEmail;
using pagetest::BobEmail;

class SendPages : public pagetest::AccessPages {
protected:
  // Two accounts with passcodes and usernames; Ann is signed in on the dashboard.
  void annSignedIn(bool twoFactor = false) {
    createAccount(BobEmail, true, "bobby");
    createAccount(AnnEmail, true, "annie");
    if (twoFactor) {
      ASSERT_NO_FATAL_FAILURE(turnOnTwoFactor(AnnEmail));
    }
    startAtEntryPage();
    signInOnThePage(AnnEmail);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("dashboardPage") && item("currencyRow:BTC"); }, 20000));
  }
  double balance(const QString& coin) const {
    for (const CurrencyModel& c : app->blocProviders().sessionCubit().session().currencyList)
      if (c.coin.compare(coin, Qt::CaseInsensitive) == 0)
        return c.balance.toDouble();
    return NAN;
  }
  // Home's Bitcoin row opens its details, loaded (with no transactions yet).
  void openBitcoinsDetails() {
    click("currencyRow:BTC");
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("currencyDetailsDialog"); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return item("currencyDetailsEmpty") && item("currencyDetailsEmpty")->isVisible(); }, 20000));
  }
  // The categories of the signed-in user's history, newest first.
  QStringList categories() {
    QStringList found;
    for (const TransactionsModel& t : awaitTask(repository.customersApi().getAllCurrenciesTransaction()).list)
      found << t.category();
    return found;
  }
};

TEST_F(SendPages, AnInternalSendMovesTheMoneyToTheOtherUser) {
  annSignedIn();
  const double before = balance("btc");
  fillSend("BTC", true, "bobby.velorapay", "0.001"); // as Bob's Copy puts his name on the clipboard
  snapshot("send-form-internal");
  continueToSummary();
  EXPECT_EQ(item("summaryTotal")->property("text").toString(), "0.001 BTC");
  click("summaryConfirm");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("sendResult"); }, 10000));
  EXPECT_TRUE(item("resultSuccessful")->isVisible());
  snapshot("send-result");
  click("resultDone");
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !item("sendDialog") && !item("sendSummary") && !item("sendResult"); }, 5000));
  // The session is read again: Home and the next send see the new balance.
  EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(balance("btc") - (before - 0.001)) < 1e-9; }, 10000))
      << balance("btc");

  // Both histories hold it: Ann's as a send, Bob's as a receipt.
  EXPECT_EQ(categories(), QStringList{"send"});
  ASSERT_EQ(awaitTask(repository.authenticationApi().login(BobEmail, pagetest::Password)).status, Number(1));
  EXPECT_EQ(categories(), QStringList{"receive"});
  const Session bob = awaitTask(repository.customersApi().getAppStatus()).session;
  const auto btc = std::find_if(bob.currencyList.cbegin(), bob.currencyList.cend(),
                                [](const CurrencyModel& c) { return c.coin.compare("btc", Qt::CaseInsensitive) == 0; });
  ASSERT_NE(btc, bob.currencyList.cend());
  EXPECT_NEAR(btc->balance.toDouble(), before + 0.001, 1e-9);
}

TEST_F(SendPages, AnExternalSendPaysTheNetworkFee) {
  annSignedIn();
  const double before = balance("eth");
  fillSend("ETH", false, " 0x52908400098527886E0F7030069857D2E4169EE7 ", "0.01"); // pasted with space around
  continueToSummary();
  const QString total = item("summaryTotal")->property("text").toString();
  ASSERT_TRUE(total.endsWith(" ETH")) << total.toStdString();
  const double paid = total.chopped(4).toDouble();
  EXPECT_GT(paid, 0.01); // the amount and its fee
  click("summaryConfirm");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("sendResult"); }, 10000));
  click("resultDone");
  EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(balance("eth") - (before - paid)) < 1e-8; }, 10000))
      << balance("eth") << " " << before << " " << paid;
}

TEST_F(SendPages, ATokenSendPaysItsFeeInTheToken) {
  annSignedIn();
  const double before = balance("usdt");
  fillSend("USDT", false, "0x52908400098527886E0F7030069857D2E4169EE7", "25");
  continueToSummary();
  const QString total = item("summaryTotal")->property("text").toString();
  ASSERT_TRUE(total.endsWith(" USDT")) << total.toStdString();
  const double paid = total.chopped(5).toDouble();
  EXPECT_GT(paid, 25);
  click("summaryConfirm");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("sendResult"); }, 10000));
  click("resultDone");
  EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(balance("usdt") - (before - paid)) < 1e-6; }, 10000))
      << balance("usdt") << " " << before << " " << paid;
}

TEST_F(SendPages, WithTwoFactorOnAWrongPasscodeSendsNothingAndTheRightOneSendsOnce) {
  annSignedIn(true);
  const double before = balance("btc");
  fillSend("BTC", true, "bobby", "0.002");
  continueToSummary();
  click("summaryConfirm");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("passcodeCheck"); }, 5000));
  snapshot("send-passcode");
  typeDigits("passcodeCheckCells", "654321");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("passcodeCheckError")->opacity() == 1; }, 3000));
  snapshot("send-passcode-wrong");
  // A second later the cells are cleared for another try.
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("passcodeCheckError")->opacity() == 0; }, 3000));
  typeDigits("passcodeCheckCells", pagetest::Passcode);
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("sendResult"); }, 10000));
  click("resultDone");
  EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(balance("btc") - (before - 0.002)) < 1e-9; }, 10000));
}

TEST_F(SendPages, ARefusedSendKeepsTheSummaryAndSaysWhy) {
  annSignedIn();
  fillSend("BTC", true, "bobby", "0.001");
  continueToSummary();
  backend.control("fail-next", {{"count", 1}, {"status", 200}, {"body", R"({"status":0,"msg":"Refused for test"})"}});
  click("summaryConfirm");
  ASSERT_TRUE(QTest::qWaitFor([&] { return fToast().message() == "Refused for test"; }, 10000));
  EXPECT_TRUE(item("sendSummary"));
  EXPECT_FALSE(item("sendResult"));
  EXPECT_FALSE(UiServices::instance().transactionShown());
}

TEST_F(SendPages, ASendWhoseReplyTimesOutNeedsANewQuoteBeforeAnother) {
  annSignedIn();
  BackendConfig::setCurrent(BackendConfig::fromValues(QString::fromStdString(backend->baseUrl() + "/"),
                                                      QString::fromStdString(backend->certificatePath()), "2"));
  const double before = balance("btc");
  fillSend("BTC", true, "bobby", "0.001");
  continueToSummary();
  backend.control("delay", {{"ms", 4000}, {"count", 1}});
  click("summaryConfirm");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("summaryOutcomeUnknown")->isVisible(); }, 10000));
  snapshot("send-outcome-unknown");
  EXPECT_FALSE(UiServices::instance().transactionShown());
  EXPECT_FALSE(item("summaryConfirm"));
  // The backend carries it out once the delay is over. Only a new quote gives Confirm back,
  // and the balances read with it show the one send.
  QTest::qWait(2500);
  click("summaryNewQuote");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("summaryConfirm") != nullptr; }, 10000));
  EXPECT_FALSE(item("summaryOutcomeUnknown")->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(balance("btc") - (before - 0.001)) < 1e-9; }, 10000))
      << balance("btc") << " " << before;
}

TEST_F(SendPages, ASessionThatExpiresMidSendLeavesNoProgressPanelOverTheUnlockPage) {
  annSignedIn();
  fillSend("BTC", true, "bobby", "0.001");
  continueToSummary();
  backend.control("delay", {{"ms", 1500}, {"count", 1}});
  backend.control("expire-sessions", {{"email", AnnEmail}});
  click("summaryConfirm");
  ASSERT_TRUE(QTest::qWaitFor([&] { return UiServices::instance().transactionShown(); }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("userValidationPage"); }, 10000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !UiServices::instance().transactionShown(); }, 3000));
}

// The currency's details give way to the send dialog they open, which must work to the end:
// the dialog that asked for it is gone by then.
TEST_F(SendPages, ASendOpenedFromACurrencysDetailsGoesToTheEndAndDoneClosesEverything) {
  annSignedIn();
  const double before = balance("btc");
  openBitcoinsDetails();
  click("currencyAction:send");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("sendDialog") && !item("currencyDetailsDialog"); }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("sendRecipient"); }, 5000));
  click("internalTab");
  type("sendRecipient", "bobby.velorapay");
  type("sendAmount", "0.001");
  continueToSummary();
  click("summaryConfirm");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("sendResult"); }, 10000));
  EXPECT_TRUE(item("resultSuccessful")->isVisible());
  click("resultDone");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return !item("sendDialog") && !item("sendSummary") && !item("sendResult") && !item("currencyDetailsDialog");
      },
      5000));
  EXPECT_EQ(app->router()->currentPath(), "/dashboard-route");
  EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(balance("btc") - (before - 0.001)) < 1e-9; }, 10000));
  EXPECT_EQ(categories(), QStringList{"send"});
}

// With a currency's details over Home, F5 refreshes the details: the page's own F5 rests.
TEST_F(SendPages, RefreshingKeysReachTheCurrencysDetailsOverHome) {
  annSignedIn();
  openBitcoinsDetails();
  backend.seedTransactions(AnnEmail, 20, 11, 2); // Bitcoin among them
  QTest::keyClick(&view, Qt::Key_F5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("currencyDetailsRows")->property("count").toInt() > 0; }, 10000))
      << "the details were read again";
}

} // namespace
