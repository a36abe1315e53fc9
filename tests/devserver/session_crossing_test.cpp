// However a session began, from the state a real start leaves: the desktop lock and the idle
// auto-lock put the unlock page over the wallet, the passcode returns to it, and the account is
// given the push token handed out under its own session, never the previous account's.

#include "push_pages_fixture.h"
#include "state/auto_lock.h"
#include "state/user_session.h"
#include "support/screen_saver_peer.h"

using namespace pagetest;

namespace {

class SessionCrossing : public PushGatewayPages {
public:
  void firstSignIn() {
    createAccount(AnnEmail, true, "annie");
    startAtEntryPage();
    signInOnThePage(AnnEmail);
    waitForRoute("/dashboard-route");
  }
  void signUp() {
    startAtEntryPage();
    signUpOnThePages(AnnEmail, "annie");
  }
  void signInAfterLogout() {
    createAccount(BobEmail, true, "bobby");
    createAccount(AnnEmail, true, "annie");
    openSettings(BobEmail);
    waitForTheAccountsToken();
    revealInSettings("logOut");
    click("logOut");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("authPage"); }, 20000));
    signInOnThePage(AnnEmail);
    waitForRoute("/dashboard-route");
  }
  void restartOverALiveSession() {
    firstSignIn();
    waitForTheAccountsToken();
    restart("userValidationPage");
    typeDigits("unlockPasscode", Passcode);
    waitForRoute("/dashboard-route");
  }
  void restartOverAnExpiredSession() {
    firstSignIn();
    waitForTheAccountsToken();
    expireSessionsOf(AnnEmail);
    restart("userValidationPage");
    typeDigits("unlockPasscode", Passcode); // resumes the session with the backend
    waitForRoute("/dashboard-route");
  }
  // Bob's session expires and this machine forgets his records; Ann signs in after the restart.
  void signInOverAnExpiredSession() {
    createAccount(BobEmail, true, "bobby");
    createAccount(AnnEmail, true, "annie");
    startAtEntryPage();
    signInOnThePage(BobEmail);
    waitForRoute("/dashboard-route");
    waitForTheAccountsToken();
    expireSessionsOf(BobEmail);
    quit();
    store.values.remove(QStringLiteral("credentials"));
    makeApp();
    startAtEntryPage();
    signInOnThePage(AnnEmail);
    waitForRoute("/dashboard-route");
  }

protected:
  void expireSessionsOf(const char* email) {
    ASSERT_GE(backend.control("expire-sessions", {{"email", email}})["expired"].get<int>(), 1);
  }
  // The signed-in account holds the token the gateway handed out last.
  void waitForTheAccountsToken() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !push.token().isEmpty() && tokenOfTheSession() == push.token(); }, 20000))
        << "held: " << tokenOfTheSession().toStdString() << ", handed out: " << push.token().toStdString();
  }
  void unlockAgain() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("userValidationPage"); }, 10000))
        << app->router()->currentPath().toStdString();
    typeDigits("unlockPasscode", Passcode);
    waitForRoute("/dashboard-route");
  }
};

struct CrossingCase {
  const char* name;
  void (SessionCrossing::*begin)();
  bool afterAnotherAccount; // Bob was signed in on this machine before Ann
};

class Crossing : public SessionCrossing, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(Crossing, LocksAndGivesTheAccountOnlyItsOwnPushToken) {
  ScreenSaverPeer screenSaver;
  ASSERT_TRUE(screenSaver.registered) << "a session bus is needed (dbus-run-session)";
  (this->*GetParam().begin)();
  if (HasFatalFailure())
    return;
  EXPECT_TRUE(app->sessions().current()->live());

  waitForTheAccountsToken();
  EXPECT_EQ(app->sessions().current()->pushToken(), push.token());
  EXPECT_EQ(pushDelivered(AnnEmail), 1);
  if (GetParam().afterAnotherAccount) {
    EXPECT_EQ(pushDelivered(BobEmail), 0) << "the previous account's messages reach nobody";
  }

  screenSaver.activeChanged(true);
  unlockAgain();

  const QDateTime later = Utils::now().addSecs(120);
  app->autoLock().setMinutes(1);
  Utils::setClock([later] { return later; });
  app->autoLock().check();
  unlockAgain();
}

INSTANTIATE_TEST_SUITE_P(
    SessionCrossing, Crossing,
    ::testing::Values(
        CrossingCase{"first_sign_in", &SessionCrossing::firstSignIn, false},
        CrossingCase{"sign_up", &SessionCrossing::signUp, false},
        CrossingCase{"sign_in_after_logout", &SessionCrossing::signInAfterLogout, true},
        CrossingCase{"restart_over_a_live_session", &SessionCrossing::restartOverALiveSession, false},
        CrossingCase{"restart_over_an_expired_session", &SessionCrossing::restartOverAnExpiredSession, false},
        CrossingCase{"sign_in_over_an_expired_session", &SessionCrossing::signInOverAnExpiredSession, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The end of the sign-up leaves the dashboard alone on the route stack: the wizard, with the
// password and passcode its forms held, is gone.
TEST_F(SessionCrossing, TheSignUpLeavesNoGettingInPageBeneathTheDashboard) {
  signUp();
  const QList<Route>& stack = app->router()->stack();
  ASSERT_EQ(stack.size(), 1);
  EXPECT_EQ(stack[0].name, Route::Name::DashboardRoute);
}

} // namespace
