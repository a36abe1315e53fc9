/*
 * Walks a password reset from the email address over the emailed code to the new password, with
 * scripted replies in place of a backend. The steps share the view model and the sign-in page
 * number in AuthViewModel, and SetUp() leaves both at a filled-in email page. Each network step
 * sets its reply, starts the command and waits in settle() before it checks toasts, page and
 * request. An accepted code already signs the user in, so the tests also look at the session and
 * the stored passcode record.
 */
#include "api/api_test_fixture.h"
#include "data/models/credentials_record.h"
#include "presentation/screens/auth/auth_view_model.h"
#include "presentation/screens/reset_password/reset_password_view_model.h"
#include "state/session_cubit.h"
#include "support/toast_recorder.h"
#include "utilities/ui_services.h"

namespace {

// Password reset from the sign-in tab against the scripted backend.
class ResetPasswordTest : public ApiFixture {
protected:
  // The base fixture comes first, as the rest builds on what it prepares. The reset shares the
  // sign-in tab with the login page, so the tab is moved to the reset's email page explicitly.
  void SetUp() override {
    ApiFixture::SetUp();
    auth.moveSignIn(ResetPasswordViewModel::EmailPage);
    viewModel->startEmailPage();
    viewModel->setEmail("ann@example.com");
  }
  void settle() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewModel->working(); }, 30000));
    EXPECT_FALSE(UiServices::instance().busyShown()) << "the busy overlay closes";
  }
  void answer(const char* reply) { server.answerAlways(ScriptedReply::json(200, reply)); }

  AuthViewModel auth;
  // Built with the address of auth and therefore declared after it, so that it is also destroyed
  // before it.
  std::unique_ptr<ResetPasswordViewModel> viewModel =
      std::make_unique<ResetPasswordViewModel>(repository, sessionCubit, sessions, &auth);
  ToastRecorder recorder;
};

TEST_F(ResetPasswordTest, AnInvalidAddressSendsNothing) {
  viewModel->setEmail("ann");
  viewModel->submitEmail();
  EXPECT_EQ(viewModel->emailError(), "Invalid Email Address");
  EXPECT_TRUE(server.requests().isEmpty());
  // The address is checked from its start and may be followed by other text, so this one is
  // accepted where "ann" was not.
  viewModel->setEmail("ann@example.com trailing");
  answer(R"({"status":1})");
  viewModel->submitEmail();
  settle();
  EXPECT_TRUE(viewModel->emailError().isEmpty()) << "text after a valid address passes";
  // Counts both submits: the invalid address added no request, the second one added exactly one.
  EXPECT_EQ(server.requests().size(), 1);
}

struct ResetCodeCase {
  const char* name;
  const char* reply;
  QList<RecordedToast> toasts;
  // Page of the sign-in tab expected afterwards; EmailPage means the flow stayed where SetUp() put
  // it.
  int page;
};

class ResetCodeRequest : public ResetPasswordTest, public ::testing::WithParamInterface<ResetCodeCase> {};

TEST_P(ResetCodeRequest, OpensTheCodePageWhenACodeIsOnItsWay) {
  answer(GetParam().reply);
  viewModel->submitEmail();
  settle();
  EXPECT_TRUE(lastRequest().body.contains("ann@example.com"));
  EXPECT_EQ(recorder.toasts, GetParam().toasts);
  EXPECT_EQ(auth.signInPage(), GetParam().page);
}

// AlreadySent and Refused both have status 0, so only the message tells them apart. A code that is
// already under way counts as success and opens the code page, while another refusal is an error
// and stays. Status 1 is not an answer this step acts on, so it gives neither toast nor move.
INSTANTIATE_TEST_SUITE_P(
    Replies, ResetCodeRequest,
    ::testing::Values(ResetCodeCase{"Sent",
                                    R"({"status":0.5,"msg":"Code sent"})",
                                    {{"Code sent", ToastService::Success}},
                                    ResetPasswordViewModel::CodePage},
                      ResetCodeCase{"AlreadySent",
                                    R"({"status":0,"msg":"Otp already sent, check your mail"})",
                                    {{"Otp already sent, check your mail", ToastService::Success}},
                                    ResetPasswordViewModel::CodePage},
                      ResetCodeCase{"Refused",
                                    R"({"status":0,"msg":"No such account"})",
                                    {{"No such account", ToastService::Error}},
                                    ResetPasswordViewModel::EmailPage},
                      ResetCodeCase{"StatusOne", R"({"status":1,"msg":"odd"})", {}, ResetPasswordViewModel::EmailPage}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResetPasswordTest, ARejectedCodeMarksTheBoxes) {
  viewModel->setEmailOtp("111111");
  answer(R"({"status":0,"msg":"Wrong code"})");
  viewModel->checkCode();
  settle();
  EXPECT_TRUE(viewModel->codeError());
  EXPECT_EQ(recorder.toasts, (QList<RecordedToast>{{"Wrong code", ToastService::Error}}));
  // The test calls checkCode() without opening the code page first, so an unchanged EmailPage
  // shows that a rejected code moves nothing.
  EXPECT_EQ(auth.signInPage(), ResetPasswordViewModel::EmailPage);
}

TEST_F(ResetPasswordTest, AnAcceptedCodeSignsInAndKeepsThePasscodeRecord) {
  viewModel->setEmailOtp("222222");
  // The reply must contain the passcode, since both the session and the stored record are checked
  // against it below.
  answer(R"({"status":1,"session":{"profile":"Centralized","details":{"passcode":{"value":"654321"}}}})");
  viewModel->checkCode();
  settle();
  EXPECT_TRUE(lastRequest().body.contains("222222"));
  EXPECT_EQ(auth.signInPage(), ResetPasswordViewModel::PasswordPage);
  EXPECT_EQ(sessionCubit.session().details->passcode->value, "654321");
  const auto record = CredentialsRecord::fromStoredForm(store.values.value("credentials"));
  ASSERT_TRUE(record) << "the next start can unlock this session";
  EXPECT_EQ(record->value, "654321");
}

// Submits the same form twice: a refusal must leave the typed passwords in place, as the second
// submit sends them without new input.
TEST_F(ResetPasswordTest, TheNewPasswordOpensTheDashboard) {
  NewPasswordForm& form = *viewModel->passwordForm();
  form.start();
  form.editPassword("Newpass1!");
  form.editConfirmPassword("Newpass1!");
  answer(R"({"status":0,"msg":"Too recent"})");
  viewModel->submitPassword();
  settle();
  EXPECT_EQ(recorder.messages(), QStringList{"Too recent"});
  EXPECT_EQ(stackNames(), QList<Route::Name>{Route::Name::SplashRoute});

  answer(R"({"status":1})");
  viewModel->submitPassword();
  settle();
  EXPECT_TRUE(lastRequest().body.contains("Newpass1!"));
  // The list still holds "Too recent" from the first submit, so only the last toast is compared.
  EXPECT_EQ(recorder.toasts.last(), (RecordedToast{"Password updated successfully", ToastService::Success}));
  // The dashboard replaces the whole stack, so going back cannot lead to the sign-in pages.
  EXPECT_EQ(stackNames(), QList<Route::Name>{Route::Name::DashboardRoute});
}

// The pages are left in the order a user would go back through them. The two moves have different
// durations: leaving the code page uses the back time, leaving the email page for the login page
// uses the forward time.
TEST_F(ResetPasswordTest, GoingBackUsesTheFlowsOwnPages) {
  viewModel->leaveCodePage();
  EXPECT_EQ(auth.signInPage(), ResetPasswordViewModel::EmailPage);
  EXPECT_EQ(auth.moveMilliseconds(), AuthViewModel::BackMilliseconds);
  viewModel->leaveEmailPage();
  EXPECT_EQ(auth.signInPage(), ResetPasswordViewModel::LoginPage);
  EXPECT_EQ(auth.moveMilliseconds(), AuthViewModel::ForwardMilliseconds);
}

} // namespace
