/*
 * Exercises an unlock page in its two modes. Over a live session the typed passcode is compared
 * with the one in the held session and no request is made; over an expired one it is compared with
 * the record stored on this machine, and only a match asks the backend to resume. Tests therefore
 * prepare the session or the record first, then call startPage() and type with edit(). Logging
 * out, the language taken over at the start and the return to an open dashboard are covered as
 * well, with the router stack, the store and the session serial as evidence.
 */
#include "api/api_test_fixture.h"
#include "lang/lang_cubit.h"
#include "lang/translation_scope.h"
#include "presentation/screens/user_validation/user_validation_view_model.h"
#include "state/session_cubit.h"
#include "state/user_session.h"
#include "support/toast_recorder.h"
#include "utilities/ui_services.h"

#include <QSignalSpy>

namespace {

// The record as plain JSON; storeRecord() turns it into the Base64 form the store keeps.
constexpr auto Record = R"({"biometrics_type":"passcode","value":"123456","wallet_type":"centralized"})";

// The unlock view model against the scripted backend, with a held session.
class UnlockTest : public ApiFixture {
protected:
  // The cookie goes into the resume proof. Both entries are present from the start so that a
  // sign-out has something to clear, and tests that need a readable record overwrite the second
  // one.
  void SetUp() override {
    ApiFixture::SetUp();
    store.values.insert("cookie", "abc");
    store.values.insert("credentials", "c3RvcmVk");
  }
  // The translation scope is shared by the whole process, and one test switches the language to
  // Arabic. Without the reset, later tests would compare English texts in the wrong language.
  void TearDown() override {
    TranslationScope::instance().setLocale(QLocale("en_US"));
    ApiFixture::TearDown();
  }

  // Puts the given JSON under "details", so the argument has to be a complete JSON value. Call it
  // before startPage("live"), which copies the session as it is at that moment.
  void holdSession(const char* detailsJson) {
    sessions.current()->publish(
        Session::fromJson(JsonDocument::parse(std::string(R"({"details":)") + detailsJson + "}")->root()));
  }
  // The page as the start page leaves it: over a live session it found, or over an expired one.
  void startPage(const char* state) {
    // Compared as a QByteArray because == on two char pointers would compare addresses. A state
    // other than "live" skips the announcement, which is how "expired" comes about.
    if (QByteArray(state) == "live")
      sessions.startedLive(Session(sessionCubit.session()), Route::userValidation());
    viewModel->start();
  }
  void settle() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewModel->working(); }, 30000));
    EXPECT_FALSE(UiServices::instance().busyShown());
  }

  // The record as the credentials store keeps it.
  void storeRecord(const char* record) {
    store.values.insert("credentials", QString::fromLatin1(QByteArray(record).toBase64()));
  }

  // Declared before the view model, which is built with it and is destroyed first.
  LangCubit langCubit{QLocale("en_US")};
  std::unique_ptr<UserValidationViewModel> viewModel =
      std::make_unique<UserValidationViewModel>(repository, sessionCubit, langCubit, sessions);
  ToastRecorder recorder;
};

// The preferred language is needed here: a live session without one sends a request to save it,
// which would break the tests that expect no requests.
constexpr auto WithUsername = R"({"passcode":{"value":"123456"},"user_name":{"value":"ann"},
  "preferred_language":{"value":"en_us"}})";
constexpr auto WithoutUsername = R"({"passcode":{"value":"123456"},"preferred_language":{"value":"en_us"}})";

struct LiveCase {
  const char* name;
  const char* details;
  const char* typed;
  std::optional<Route::Name> opens; // nothing: the passcode is wrong
};

class LiveUnlock : public UnlockTest, public ::testing::WithParamInterface<LiveCase> {};

// Checks right after edit() without waiting, because a live session is unlocked entirely on this
// machine.
TEST_P(LiveUnlock, ChecksThePasscodeAgainstTheHeldSessionWithoutAsking) {
  holdSession(GetParam().details);
  startPage("live");
  viewModel->edit(GetParam().typed);
  EXPECT_TRUE(server.requests().isEmpty());
  if (GetParam().opens) {
    EXPECT_EQ(stackNames().last(), *GetParam().opens);
    EXPECT_FALSE(viewModel->hasError());
  } else {
    EXPECT_EQ(stackNames(), QList<Route::Name>{Route::Name::UserValidationRoute}) << "the unlock page stays";
    EXPECT_TRUE(viewModel->hasError());
  }
}

// "12a3456" loses its letter and becomes "123456", so the same passcode is compared as in the
// first case.
INSTANTIATE_TEST_SUITE_P(
    Table, LiveUnlock,
    ::testing::Values(LiveCase{"RightWithUsername", WithUsername, "123456", Route::Name::DashboardRoute},
                      LiveCase{"RightWithoutUsername", WithoutUsername, "123456", Route::Name::UserForgetUsermameRoute},
                      LiveCase{"Wrong", WithUsername, "654321", std::nullopt},
                      LiveCase{"LettersAreDropped", WithUsername, "12a3456", Route::Name::DashboardRoute}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnlockTest, AWrongPasscodeShowsRedThenClearsAfterASecond) {
  holdSession(WithUsername);
  startPage("live");
  // Attached after the start, so it counts only the shake that the wrong passcode causes.
  QSignalSpy shakes(viewModel.get(), &UserValidationViewModel::shake);
  viewModel->edit("111111");
  EXPECT_TRUE(viewModel->hasError());
  EXPECT_EQ(shakes.count(), 1);
  // The wrong digits stay while the error shows and disappear together with it, which is awaited
  // below.
  EXPECT_EQ(viewModel->passcode(), "111111");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !viewModel->hasError(); }, 3000));
  EXPECT_EQ(viewModel->passcode(), "");
}

TEST_F(UnlockTest, ClickingTheFieldClearsAWrongPasscodeAtOnce) {
  holdSession(WithUsername);
  startPage("live");
  viewModel->edit("111111");
  viewModel->tapped();
  EXPECT_FALSE(viewModel->hasError());
  EXPECT_EQ(viewModel->passcode(), "");
}

// The held details already contain the name before the first start. The greeting stays empty until
// the session is announced as live, and then shows the user name with ".velorapay" added.
TEST_F(UnlockTest, TheGreetingNamesTheUserOfALiveSessionOnly) {
  holdSession(WithUsername);
  startPage("expired");
  EXPECT_EQ(viewModel->greetingName(), "");
  startPage("live");
  EXPECT_EQ(viewModel->greetingName(), "ann.velorapay");
}

struct ResumeCase {
  const char* name;
  const char* stored; // the record stored on this machine
  const char* typed;
  // Also decides the expected number of requests: one with a reply, none without.
  const char* reply; // nullptr: nothing may be sent
  std::optional<Route::Name> opens;
  // A sign-out must clear the record and the cookie together; otherwise both must be untouched.
  bool signsOut;
};

class ExpiredUnlock : public UnlockTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ExpiredUnlock, ResumesOnlyWithTheStoredPasscode) {
  const ResumeCase& c = GetParam();
  if (c.reply)
    server.answerAlways(ScriptedReply::json(200, c.reply));
  storeRecord(c.stored);
  // Taken after storeRecord(), so the comparison at the end sees only what the unlock itself
  // changed.
  const QString stored = store.values.value("credentials");
  startPage("expired");
  viewModel->edit(c.typed);
  settle();
  EXPECT_EQ(server.requests().size(), c.reply ? 1 : 0);
  // A case that opens nothing is a passcode turned down on this machine, and that must show as an
  // error.
  if (c.opens)
    EXPECT_EQ(stackNames().last(), *c.opens);
  else
    EXPECT_TRUE(viewModel->hasError());
  EXPECT_EQ(store.values.value("credentials") != stored, c.signsOut) << "signing out clears the record";
  EXPECT_EQ(!store.values.contains("cookie") || store.values.value("cookie").isEmpty(), c.signsOut);
}

// In Refused the passcode is right but the backend declines, so the user is signed out and lands
// on the sign-in page. A wrong passcode costs nothing: no request, and record and cookie stay. An
// empty record or an empty stored passcode must match no input, or a machine without a passcode
// could be unlocked.
INSTANTIATE_TEST_SUITE_P(
    Table, ExpiredUnlock,
    ::testing::Values(
        ResumeCase{"Resumed", Record, "123456", R"({"status":1,"session":{"details":{"user_name":{"value":"ann"}}}})",
                   Route::Name::DashboardRoute, false},
        ResumeCase{"Refused", Record, "123456", R"({"status":0,"msg":"nope"})", Route::Name::AuthRoute, true},
        ResumeCase{"WrongIsRejectedLocally", Record, "999999", nullptr, std::nullopt, false},
        ResumeCase{"EmptyRecordMatchesNothing", "", "123456", nullptr, std::nullopt, false},
        ResumeCase{"EmptyStoredPasscodeMatchesNothing",
                   R"({"biometrics_type":"passcode","value":"","wallet_type":"centralized"})", "000000", nullptr,
                   std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The proof is the Base64 form of an MD5 text, made from the cookie "abc" directly followed by the
// sum of the date and time parts.
TEST_F(UnlockTest, TheResumeProofHashesTheCookieWithTheSumOfTheMinute) {
  server.answerAlways(ScriptedReply::json(200, R"({"status":1})"));
  storeRecord(Record);
  startPage("expired");
  viewModel->edit("123456");
  settle();
  // 2024-03-05 10:20 UTC: 2024 + 3 + 5 + 10 + 20 = 2062.
  const QString proof = QString::fromLatin1(Utils::generateMd5("abc2062").toUtf8().toBase64());
  // Parsing the body and writing it out again brings it into one form, so a slash in the Base64 is
  // found even if it was sent escaped.
  const auto body = Json::parse(lastRequest().body.toStdString());
  EXPECT_EQ(QString::fromStdString(body.dump()).contains(proof), true) << body.dump();
}

// The passcode matches the record, yet a resume that cannot reach the backend ends like a refused
// one: on the sign-in page with the record cleared.
TEST_F(UnlockTest, ResumeWithoutNetworkSignsOutOnThisMachine) {
  server.close();
  storeRecord(Record);
  startPage("expired");
  viewModel->edit("123456");
  settle();
  EXPECT_EQ(stackNames().last(), Route::Name::AuthRoute);
  EXPECT_EQ(store.values.value("credentials"), "");
}

struct LogoutCase {
  const char* name;
  const char* state;
  const char* reply;
  // Number of requests the logout may send: one for a live session, none for an expired one.
  int requests;
  QStringList toasts;
};

class UnlockLogout : public UnlockTest, public ::testing::WithParamInterface<LogoutCase> {};

TEST_P(UnlockLogout, AlwaysEndsOnOnboardingWithTheCredentialsCleared) {
  server.answerAlways(ScriptedReply::json(200, GetParam().reply));
  // Details are held in the expired case too, so the announced state alone decides whether the
  // backend is told.
  holdSession(WithUsername);
  startPage(GetParam().state);
  viewModel->logout();
  settle();
  EXPECT_EQ(server.requests().size(), GetParam().requests);
  EXPECT_EQ(stackNames(), QList<Route::Name>{Route::Name::OnboardRoute});
  EXPECT_EQ(store.values.value("credentials"), "");
  EXPECT_EQ(recorder.messages(), GetParam().toasts);
}

// A live logout that the backend confirms shows two toasts, its own and the closing one. If the
// backend refuses, the first is missing, but the user is still logged out on this machine.
INSTANTIATE_TEST_SUITE_P(
    Table, UnlockLogout,
    ::testing::Values(LogoutCase{"ExpiredSendsNothing", "expired", "{}", 0, {"logout successfully"}},
                      LogoutCase{"Live", "live", R"({"status":1})", 1, {"Logged out", "logout successfully"}},
                      LogoutCase{"LiveRefused", "live", R"({"status":0,"msg":"x"})", 1, {"logout successfully"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The account's language wins over the English the client started with and is kept in the
// preferences. The account already knows it, so nothing is sent.
TEST_F(UnlockTest, ALiveSessionSwitchesTheClientToTheAccountsLanguage) {
  holdSession(R"({"passcode":{"value":"1"},"preferred_language":{"value":"ar_AE"}})");
  startPage("live");
  ASSERT_TRUE(QTest::qWaitFor([&] { return langCubit.locale() == QLocale("ar_AE"); }, 3000));
  EXPECT_EQ(preferences.values.value("preferred_language"), "ar_AE");
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(UnlockTest, ALiveSessionWithoutALanguageLearnsTheOneShown) {
  server.answerAlways(ScriptedReply::json(200, R"({"status":1,"session":{}})"));
  holdSession(R"({"passcode":{"value":"1"}})");
  // Context object of the connection: it ends with the test, so the lambda cannot run later and
  // write to a local that is gone.
  QObject watcher;
  // Once true it stays true, so an overlay that opens and closes again during the wait is still
  // caught.
  bool busy = false;
  QObject::connect(&UiServices::instance(), &UiServices::overlaysChanged, &watcher,
                   [&busy] { busy = busy || UiServices::instance().busyShown(); });
  startPage("live");
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 3000));
  EXPECT_TRUE(lastRequest().body.contains("preferred_language"));
  EXPECT_TRUE(lastRequest().body.contains("en_US"));
  EXPECT_FALSE(busy) << "the page's bookkeeping put a busy overlay over the unlock page";
}
using N = Route::Name;

// The session expires while the dashboard is open: the unlock page goes over it and, once
// unlocked, gives way to the same dashboard; however often it happens, one dashboard remains.
TEST_F(UnlockTest, UnlockingAfterAnExpiryReturnsToTheLivingDashboard) {
  storeRecord(Record);
  // The dashboard is the only route at first, so the stack can show whether it survives or is
  // opened a second time.
  router.resetTo(Route::dashboard());
  const quint64 session = sessions.current()->serial();
  // A second round would reveal dashboards or unlock pages piling up, which a single expiry might
  // not show.
  for (int round = 0; round < 2; ++round) {
    // The 401 answer is what lets the session expire; the request that receives it merely has to
    // reach the backend.
    server.answerAlways(ScriptedReply::json(401, R"({"status":0})"));
    awaitTask(repository.authenticationApi().getAppStartPage());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return stackNames() == QList<N>{N::DashboardRoute, N::UserValidationRoute};
        },
        5000));
    // Each round uses a view model of its own, as a newly opened unlock page would.
    UserValidationViewModel unlockPage(repository, sessionCubit, langCubit, sessions);
    unlockPage.start();
    // Replaces the 401 before the passcode is typed, or the resume itself would be refused.
    server.answerAlways(
        ScriptedReply::json(200, R"({"status":1,"session":{"details":{"user_name":{"value":"ann"}}}})"));
    unlockPage.edit("123456");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !unlockPage.working(); }, 30000));
    EXPECT_EQ(stackNames(), QList<N>{N::DashboardRoute}) << "round " << round;
  }
  // Unlocking resumes the session and does not start another, so the serial read before the first
  // expiry still holds.
  EXPECT_EQ(sessions.current()->serial(), session) << "the same session goes on";
  EXPECT_EQ(sessionCubit.session().username(), "ann");
}

// "Log Out" on the unlock page over a dashboard: nothing of that account stays alive.
TEST_F(UnlockTest, LoggingOutOverADashboardLeavesNothingOfItsSession) {
  storeRecord(Record);
  router.resetTo(Route::dashboard());
  // Builds the stack an expiry leaves behind, with the unlock page above the open dashboard.
  router.push(Route::userValidation());
  holdSession(WithUsername);
  const quint64 session = sessions.current()->serial();
  // Started as expired, so the logout needs no reply from the backend.
  startPage("expired");
  viewModel->logout();
  settle();
  EXPECT_EQ(stackNames(), QList<N>{N::OnboardRoute});
  // A higher serial means a fresh session is current; with the empty user name below, it shows
  // that the old account's data was not carried over.
  EXPECT_GT(sessions.current()->serial(), session);
  EXPECT_EQ(sessionCubit.session().username(), "");
  EXPECT_EQ(store.values.value("credentials"), "");
}
} // namespace
