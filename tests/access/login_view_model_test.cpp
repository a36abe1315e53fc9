/*
 * Tests signing in, recovering a closing account and staying logged out, from the view model's
 * operation to everything it leaves behind. SetUp() fills in the fields, a test scripts the
 * backend's reply, and run() starts an operation and waits for it to end. Results are then read
 * from the recorded toasts, the route stack, the secure store's values, the session's serial and
 * the session cubit. The last tests deal with answers that arrive after the page closed or after a
 * newer sign-in.
 */
#include "api/api_test_fixture.h"
#include "data/models/credentials_record.h"
#include "lang/translation_scope.h"
#include "presentation/screens/login/login_view_model.h"
#include "state/session_cubit.h"
#include "state/user_session.h"
#include "support/toast_recorder.h"
#include "utilities/ui_services.h"

#include <QSignalSpy>

namespace {

// A login view model against the scripted backend, with the toasts and moves it makes.
class LoginTest : public ApiFixture {
protected:
  void SetUp() override {
    ApiFixture::SetUp();
    viewModel->setEmail("ann@example.com");
    viewModel->setPassword("Secret#123");
  }

  // Runs one operation to its end.
  void run(void (LoginViewModel::*operation)()) {
    (viewModel.get()->*operation)();
    // A failed ASSERT leaves only run(), not the test that called it, so the checks after the call
    // still execute.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewModel->working(); }, 30000));
    EXPECT_FALSE(UiServices::instance().busyShown()) << "the busy overlay closes";
  }
  // Parsed again from the stored text on each call, so the checks see what was really written and
  // not what the view model holds.
  std::optional<CredentialsRecord> storedRecord() const {
    return CredentialsRecord::fromStoredForm(store.values.value("credentials"));
  }

  // Built with the fixture, before SetUp(), from base class members that already exist by then.
  // Being a pointer, it lets a test close the page by resetting it.
  std::unique_ptr<LoginViewModel> viewModel = std::make_unique<LoginViewModel>(repository, sessionCubit, sessions);
  ToastRecorder recorder;
};

// A successful sign-in whose passcode should turn up both in the stored record and in the session
// cubit.
constexpr auto WithPasscode = R"({"status":1,"msg":"Welcome","session":{"profile":"Centralized",
  "details":{"passcode":{"type":"passcode","value":"123456"}}}})";

TEST_F(LoginTest, SendsTheFieldsAsTypedAndOpensTheDashboard) {
  server.answerAlways(ScriptedReply::json(200, WithPasscode));
  // Puts a second page on the stack, so that finding the dashboard alone proves the whole stack
  // was replaced.
  router.push(Route::onboard());
  const quint64 before = sessions.current()->serial();
  run(&LoginViewModel::login);

  // The address is looked for inside staticLoginUser, so finding it elsewhere in the body would
  // not do.
  const auto body = nlohmann::ordered_json::parse(lastRequest().body.toStdString());
  EXPECT_EQ(body["staticLoginUser"].dump().find("ann@example.com") != std::string::npos, true);
  EXPECT_EQ(stackNames(), QList<Route::Name>{Route::Name::DashboardRoute}) << "nothing of before stays beneath";
  EXPECT_EQ(recorder.toasts, (QList<RecordedToast>{{"Welcome", ToastService::Success}}));
  EXPECT_GT(sessions.current()->serial(), before) << "a new session starts";
  ASSERT_TRUE(storedRecord());
  EXPECT_EQ(storedRecord()->biometricsType, "passcode");
  EXPECT_EQ(storedRecord()->value, "123456");
  EXPECT_EQ(sessionCubit.session().details->passcode->value, "123456");
}

TEST_F(LoginTest, TheBackendsWelcomeIsShownInTheChosenLanguage) {
  TranslationScope::instance().setLocale(QLocale("ar_AE"));
  // The message is swapped for one that has an Arabic translation, which the toast must then show.
  server.answerAlways(
      ScriptedReply::json(200, QByteArray(WithPasscode).replace(R"("msg":"Welcome")", R"("msg":"Login Successful")")));
  run(&LoginViewModel::login);
  // The locale is shared by the whole process, so it is put back before the check; otherwise later
  // tests would see Arabic texts.
  TranslationScope::instance().setLocale(QLocale("en_US"));
  EXPECT_EQ(recorder.toasts, (QList<RecordedToast>{{QStringLiteral("تم تسجيل الدخول بنجاح"), ToastService::Success}}));
}

TEST_F(LoginTest, AnAccountWithoutPasscodeStoresAnEmptyValueAndAsksForOne) {
  // The details are present but hold no passcode, so sign-in succeeds and leads to the passcode
  // page in place of the dashboard.
  server.answerAlways(ScriptedReply::json(200, R"({"status":1,"msg":"ok","session":{"details":{}}})"));
  run(&LoginViewModel::login);
  EXPECT_EQ(stackNames().last(), Route::Name::UserForgetPasscodeRoute);
  ASSERT_TRUE(storedRecord());
  EXPECT_EQ(storedRecord()->value, "");
}

TEST_F(LoginTest, WrongCredentialsKeepTheFields) {
  server.answerAlways(ScriptedReply::json(200, R"({"status":0,"msg":"no such user"})"));
  run(&LoginViewModel::login);
  // The backend's own "no such user" is not shown; a refusal gets this fixed text.
  EXPECT_EQ(recorder.toasts, (QList<RecordedToast>{{"Invalid Credentials!", ToastService::Error}}));
  EXPECT_EQ(viewModel->email(), "ann@example.com");
  EXPECT_EQ(viewModel->password(), "Secret#123");
  EXPECT_EQ(stackNames(), QList<Route::Name>{Route::Name::SplashRoute});
  EXPECT_FALSE(store.values.contains("credentials"));
}

TEST_F(LoginTest, NoNetworkReadsAsWrongCredentials) {
  // With the server closed the request gets no reply at all, yet the user sees the same toast as
  // after a refusal.
  server.close();
  run(&LoginViewModel::login);
  EXPECT_EQ(recorder.toasts, (QList<RecordedToast>{{"Invalid Credentials!", ToastService::Error}}));
}

TEST_F(LoginTest, AClosingAccountIsOfferedRecoveryAfterItsCredentialsAreStored) {
  // The status is 1, so this is a successful sign-in; the "Deleted" account status is what turns
  // it into an offer of recovery.
  server.answerAlways(ScriptedReply::json(
      200, R"({"status":1,"msg":"ok","session":{"account status":"Deleted","details":{"passcode":{"value":"1"}}}})"));
  QSignalSpy offered(viewModel.get(), &LoginViewModel::recoveryOffered);
  run(&LoginViewModel::login);
  EXPECT_EQ(offered.count(), 1);
  // The record is there although the user has not yet answered the offer.
  EXPECT_TRUE(storedRecord());
  EXPECT_TRUE(recorder.toasts.isEmpty());
  // The offer replaces the usual ending: there is neither a welcome toast nor a change of page.
  EXPECT_EQ(stackNames(), QList<Route::Name>{Route::Name::SplashRoute});
}

// One answer to the recovery dialog. The operation is a member pointer so that recovering and
// logging out share a test body, and an empty `opens` means the route stack must stay as it was.
struct DialogCase {
  const char* name;
  void (LoginViewModel::*operation)();
  const char* reply;
  bool closesTheDialog;
  std::optional<Route::Name> opens;
  QList<RecordedToast> toasts;
};

class RecoveryDialog : public LoginTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(RecoveryDialog, ClosesOnSuccessAndShowsTheBackendsMessageOtherwise) {
  store.values.insert("credentials", "c3RvcmVk");
  store.values.insert("cookie", "abc");
  server.answerAlways(ScriptedReply::json(200, GetParam().reply));
  // The spy has to exist before the operation starts, since it records only signals emitted after
  // its creation.
  QSignalSpy closed(viewModel.get(), &LoginViewModel::recoveryClosed);
  run(GetParam().operation);
  EXPECT_EQ(closed.count(), GetParam().closesTheDialog ? 1 : 0);
  EXPECT_EQ(recorder.toasts, GetParam().toasts);
  if (GetParam().opens)
    EXPECT_EQ(stackNames().last(), *GetParam().opens);
  else
    EXPECT_EQ(stackNames(), QList<Route::Name>{Route::Name::SplashRoute});
}

// Both operations follow one pattern: status 1 closes the dialog without a toast, status 0 keeps
// it open and shows the backend's message as an error. Only a successful recovery changes the
// page.
INSTANTIATE_TEST_SUITE_P(
    Answers, RecoveryDialog,
    ::testing::Values(
        DialogCase{"RecoveredOpensTheDashboard",
                   &LoginViewModel::recoverAccount,
                   R"({"status":1,"msg":"ok"})",
                   true,
                   Route::Name::DashboardRoute,
                   {}},
        DialogCase{"RecoveryRefusedStays",
                   &LoginViewModel::recoverAccount,
                   R"({"status":0,"msg":"Wrong password"})",
                   false,
                   std::nullopt,
                   {{"Wrong password", ToastService::Error}}},
        DialogCase{"StayLoggedOut", &LoginViewModel::logout, R"({"status":1,"msg":"bye"})", true, std::nullopt, {}},
        DialogCase{"LogoutRefusedStays",
                   &LoginViewModel::logout,
                   R"({"status":0,"msg":"try later"})",
                   false,
                   std::nullopt,
                   {{"try later", ToastService::Error}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginTest, StayingLoggedOutClearsTheCredentialsWhateverTheAnswer) {
  // An accepted and a refused logout, which must end alike for the credentials.
  for (const char* reply : {R"({"status":1})", R"({"status":0,"msg":"x"})"}) {
    // Stored again in each round, because the round before has cleared it.
    store.values.insert("credentials", "c3RvcmVk");
    server.answerAlways(ScriptedReply::json(200, reply));
    run(&LoginViewModel::logout);
    EXPECT_EQ(store.values.value("credentials"), "") << reply;
  }
}

TEST_F(LoginTest, RecoverySendsThePasswordStillTyped) {
  server.answerAlways(ScriptedReply::json(200, R"({"status":1})"));
  run(&LoginViewModel::recoverAccount);
  EXPECT_TRUE(lastRequest().body.contains("Secret#123"));
}

// The page closed while its sign-in was on its way: the answer changes nothing.
TEST_F(LoginTest, AClosedPagesSignInChangesNothing) {
  const ScriptedReply welcome = ScriptedReply::json(200, WithPasscode);
  // Destroying the view model inside the handler places the closing exactly between the request's
  // arrival and its answer.
  server.setHandler([&](const RecordedRequest&) {
    viewModel.reset();
    return welcome;
  });
  const quint64 before = sessions.current()->serial();
  // Called directly because run() reads the view model while it waits, and here it disappears
  // during the wait.
  viewModel->login();
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1 && !viewModel; }, 30000));
  QTest::qWait(200); // the answer arrives and would be acted on by now
  EXPECT_FALSE(UiServices::instance().busyShown()) << "the overlay goes with its operation";
  EXPECT_TRUE(recorder.toasts.isEmpty());
  EXPECT_EQ(stackNames(), QList<Route::Name>{Route::Name::SplashRoute});
  EXPECT_EQ(sessions.current()->serial(), before);
  EXPECT_FALSE(store.values.contains("credentials"));
  // The reply carries passcode 123456, so an empty one shows that the session was never published.
  EXPECT_TRUE(sessionCubit.session().passcode().isEmpty());
}

// Signed in again (another address typed) before the first answer came: only the newest
// answer counts, even when the older one arrives last.
TEST_F(LoginTest, OnlyTheNewestSignInIsActedOn) {
  server.setHandler([](const RecordedRequest& request) {
    if (request.body.contains("ann@example.com")) {
      // The older request gets the successful answer, 300 ms late, while the newer one is refused
      // at once. The answers thus arrive in reverse order, and acting on the late one would be
      // plain to see.
      ScriptedReply late = ScriptedReply::json(200, WithPasscode);
      late.delayMs = 300;
      return late;
    }
    return ScriptedReply::json(200, R"({"status":0,"msg":"no such user"})");
  });
  const quint64 before = sessions.current()->serial();
  viewModel->login();
  // The first request must have reached the server with ann's address before the field changes.
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 5000));
  viewModel->setEmail("bob@example.com");
  run(&LoginViewModel::login);
  QTest::qWait(600); // the first answer has arrived by now

  // Exactly one toast, from bob's refusal; the late answer would have added a welcome, opened the
  // dashboard and stored credentials.
  EXPECT_EQ(recorder.toasts, (QList<RecordedToast>{{"Invalid Credentials!", ToastService::Error}}));
  EXPECT_EQ(stackNames(), QList<Route::Name>{Route::Name::SplashRoute});
  EXPECT_EQ(sessions.current()->serial(), before);
  EXPECT_FALSE(store.values.contains("credentials"));
}

TEST_F(LoginTest, ThePasswordEyeFlipsAndTheFieldsClear) {
  EXPECT_FALSE(viewModel->passwordVisible());
  viewModel->togglePasswordVisibility();
  viewModel->togglePasswordVisibility();
  EXPECT_FALSE(viewModel->passwordVisible());
  // SetUp() filled both fields, so the empty values below come from this call.
  viewModel->clearFields();
  EXPECT_EQ(viewModel->email(), "");
  EXPECT_EQ(viewModel->password(), "");
}
} // namespace
