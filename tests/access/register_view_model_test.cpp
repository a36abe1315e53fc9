/*
 * Drives a registration wizard step by step and checks toasts, the page it stands on, request
 * bodies and what is stored on the machine. A step that reaches the backend has its reply scripted
 * first, is then started on the view model, and its results are read after settle() has seen the
 * command end. The page number lives in the AuthViewModel handed to the view model, so the tests
 * read progress there and use moveSignUp() to start in the middle of the wizard. Checks made on
 * the machine itself are recognised by an empty request list. The table suites run one test body
 * over several backend replies.
 */
#include "api/api_test_fixture.h"
#include "data/models/credentials_record.h"
#include "presentation/screens/auth/auth_view_model.h"
#include "presentation/screens/register/register_view_model.h"
#include "state/session_cubit.h"
#include "state/user_session.h"
#include "support/toast_recorder.h"
#include "utilities/ui_services.h"

namespace {

// The registration wizard's view model against the scripted backend.
class RegisterTest : public ApiFixture {
protected:
  // Lets the started command finish.
  void settle() {
    // A failed ASSERT returns from this helper only, so after a timeout the calling test goes on
    // with the failure already recorded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewModel->working(); }, 30000));
    EXPECT_FALSE(UiServices::instance().busyShown()) << "the busy overlay closes";
  }
  // The reply serves each request until the next call replaces it, so it has to be set before the
  // step that sends.
  void answer(const char* reply) { server.answerAlways(ScriptedReply::json(200, reply)); }
  // Searches the raw request bodies for the text, so the name counts wherever it stands in a body.
  // The cast turns the iterator difference into the int the tests compare with.
  int commandCount(const char* command) const {
    return static_cast<int>(std::count_if(server.requests().begin(), server.requests().end(),
                                          [command](const RecordedRequest& r) { return r.body.contains(command); }));
  }
  // Meets both conditions submitEmail() asks for, a valid address and accepted terms, so that a
  // test using it depends on the backend's reply alone.
  void typeValidEmailAndAccept() {
    viewModel->startEmailPage();
    viewModel->onEmailFieldValueChange("ann@example.com");
    viewModel->setTermsAccepted(true);
  }

  AuthViewModel auth;
  // Must stay below auth: the view model is built with its address, and members are destroyed in
  // reverse order, so the view model goes first.
  std::unique_ptr<RegisterViewModel> viewModel =
      std::make_unique<RegisterViewModel>(repository, sessionCubit, sessions, &auth);
  // Tests compare the whole recorded list, so an extra, missing or reordered toast fails them too.
  ToastRecorder recorder;
};

struct SuggestionCase {
  // Passed to the view model as one change of the field, not key by key.
  const char* typed;
  bool shown;
  // Compared only when shown is true, which is why the hidden cases leave it empty. The order of
  // the entries counts.
  QStringList suggestions;
};

class EmailSuggestions : public RegisterTest, public ::testing::WithParamInterface<SuggestionCase> {};

TEST_P(EmailSuggestions, FollowTheTextAfterTheLastAt) {
  viewModel->startEmailPage();
  viewModel->onEmailFieldValueChange(GetParam().typed);
  EXPECT_EQ(viewModel->suggestionsShown(), GetParam().shown);
  if (GetParam().shown) {
    EXPECT_EQ(viewModel->suggestions(), GetParam().suggestions);
  }
}

// Matching looks for the typed text inside the domain, not just at its start: "ho" is found in
// both "@yahoo.com" and "@hotmail.com", and "tl" in the middle of "@outlook.com". "a@b@tl" shows
// that the last at sign counts, since "b@tl" would match nothing. Nothing after the at sign offers
// the full list, while a completed domain, an unknown one or a missing at sign hides it.
INSTANTIATE_TEST_SUITE_P(Typing, EmailSuggestions,
                         ::testing::Values(SuggestionCase{"ann@", true, RegisterViewModel::emailDomains()},
                                           SuggestionCase{"ann@ho", true, {"@yahoo.com", "@hotmail.com"}},
                                           SuggestionCase{"a@b@tl", true, {"@outlook.com"}},
                                           SuggestionCase{"ann", false, {}}, SuggestionCase{"ann@zz", false, {}},
                                           SuggestionCase{"ann@gmail.com", false, {}}, SuggestionCase{"", false, {}}));

TEST_F(RegisterTest, ChoosingASuggestionCompletesTheName) {
  viewModel->startEmailPage();
  viewModel->onEmailFieldValueChange("ann@ho");
  viewModel->updateEmailControllerValue("@hotmail.com");
  EXPECT_EQ(viewModel->email(), "ann@hotmail.com");
  EXPECT_FALSE(viewModel->suggestionsShown());
}

TEST_F(RegisterTest, AnInvalidAddressIsMarkedAndNothingIsSent) {
  viewModel->startEmailPage();
  viewModel->onEmailFieldValueChange("abc");
  // With the terms accepted, the address is the only thing left that can stop the submit.
  viewModel->setTermsAccepted(true);
  viewModel->submitEmail();
  EXPECT_EQ(viewModel->emailError(), "Invalid Email Address");
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(RegisterTest, TermsMustBeAcceptedBeforeACodeIsSent) {
  viewModel->startEmailPage();
  viewModel->onEmailFieldValueChange("ann@example.com");
  viewModel->submitEmail();
  EXPECT_EQ(recorder.toasts,
            (QList<RecordedToast>{
                {"Please read and accept privacy policy and terms of service to proceed", ToastService::Warning}}));
  // The address is valid, so the missing consent is reported by the toast alone and the field
  // stays unmarked.
  EXPECT_TRUE(viewModel->emailError().isEmpty());
  EXPECT_TRUE(server.requests().isEmpty());
}

struct CodeRequestCase {
  const char* name;
  std::optional<const char*> reply; // none: the backend cannot be reached
  // Listed in the order they must appear.
  QList<RecordedToast> toasts;
  int page;
};

class CodeRequest : public RegisterTest, public ::testing::WithParamInterface<CodeRequestCase> {};

TEST_P(CodeRequest, ShowsEachCodeMessageAndMovesOnOnlyWhenAllWereSent) {
  // A case without a reply closes the server before the submit, so the request fails on the
  // connection. The command still has to end, or settle() would time out.
  if (GetParam().reply)
    answer(*GetParam().reply);
  else
    server.close();
  typeValidEmailAndAccept();
  viewModel->submitEmail();
  settle();
  EXPECT_EQ(recorder.toasts, GetParam().toasts);
  // The test never moves the wizard itself, so EmailPage in the table means that the step did not
  // lead on.
  EXPECT_EQ(auth.signUpPage(), GetParam().page);
  // With the server closed there is no recorded request to look at.
  if (GetParam().reply) {
    EXPECT_TRUE(lastRequest().body.contains("ann@example.com"));
  }
}

// Status 0.75 carries a list with one entry per code, and each entry gets its own toast: success
// for status 1, error for status 0. In OneFailed the first code was sent and the second was not,
// so both toasts appear and the page stays. A plain status 0 shows its message as an error,
// whereas status 1 is no expected answer here and passes without a toast or a move.
INSTANTIATE_TEST_SUITE_P(
    Replies, CodeRequest,
    ::testing::Values(CodeRequestCase{"Sent",
                                      R"({"status":0.75,"otps":[{"status":1,"msg":"Code sent"}]})",
                                      {{"Code sent", ToastService::Success}},
                                      RegisterViewModel::CodePage},
                      CodeRequestCase{
                          "OneFailed",
                          R"({"status":0.75,"otps":[{"status":1,"msg":"a"},{"status":0,"msg":"Too many codes"}]})",
                          {{"a", ToastService::Success}, {"Too many codes", ToastService::Error}},
                          RegisterViewModel::EmailPage},
                      CodeRequestCase{"Refused",
                                      R"({"status":0,"msg":"Email already registered"})",
                                      {{"Email already registered", ToastService::Error}},
                                      RegisterViewModel::EmailPage},
                      CodeRequestCase{"OtherStatus", R"({"status":1,"msg":"odd"})", {}, RegisterViewModel::EmailPage},
                      CodeRequestCase{"Unreachable", std::nullopt, {}, RegisterViewModel::EmailPage}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs two attempts on one view model, so the second also proves that nothing of the rejected code
// is left behind.
TEST_F(RegisterTest, ARejectedCodeTurnsTheBoxesRedAndAnAcceptedOneMovesOn) {
  viewModel->onEmailFieldValueChange("ann@example.com");
  viewModel->setEmailOtp("123456");
  answer(R"({"status":0.75,"otps":[{"status":0,"msg":"Invalid code"}]})");
  viewModel->checkCode();
  settle();
  EXPECT_TRUE(viewModel->codeError());
  EXPECT_EQ(recorder.toasts, (QList<RecordedToast>{{"Invalid code", ToastService::Error}}));
  EXPECT_TRUE(lastRequest().body.contains("123456"));

  // Opening the page again clears the red mark and the typed digits together.
  viewModel->startCodePage();
  EXPECT_FALSE(viewModel->codeError());
  EXPECT_TRUE(viewModel->emailOtp().isEmpty());
  viewModel->setEmailOtp("654321");
  // Status 0.9 is the answer that leads on to the password page; the 0.75 above came with a
  // rejected code.
  answer(R"({"status":0.9,"msg":"ok"})");
  viewModel->checkCode();
  settle();
  EXPECT_EQ(auth.signUpPage(), RegisterViewModel::PasswordPage);
}

TEST_F(RegisterTest, APasswordThatBreaksARuleOrDiffersIsNeverSent) {
  NewPasswordForm& form = *viewModel->passwordForm();
  form.start();
  // This password passes the rules, as PasswordStep sends the same one, so only the differing last
  // character of the confirmation can hold it back.
  form.editPassword("Abcdef1!");
  form.editConfirmPassword("Abcdef1?");
  viewModel->submitPassword();
  EXPECT_TRUE(form.mismatch());
  // Now both fields agree, which leaves the rules as the only reason not to send.
  form.editPassword("ABCDEFGH1");
  form.editConfirmPassword("ABCDEFGH1");
  viewModel->submitPassword();
  // One mark for each rule, in a fixed order. Only the second differs from "true" for this
  // password, and that is enough to keep it from being sent.
  EXPECT_EQ(form.ruleMarks(), (QStringList{"true", "1", "true", "true"}));
  EXPECT_TRUE(server.requests().isEmpty());
}

struct RegisterCase {
  const char* name;
  const char* reply;
  QList<RecordedToast> toasts;
  int page;
};

class PasswordStep : public RegisterTest, public ::testing::WithParamInterface<RegisterCase> {};

TEST_P(PasswordStep, SendsASoundPasswordAndFollowsTheAnswer) {
  // Starting on the password page makes the Refused case meaningful: it expects this same page,
  // while the other two cases must leave it.
  auth.moveSignUp(RegisterViewModel::PasswordPage);
  NewPasswordForm& form = *viewModel->passwordForm();
  form.start();
  form.editPassword("Abcdef1!");
  form.editConfirmPassword("Abcdef1!");
  answer(GetParam().reply);
  viewModel->submitPassword();
  settle();
  EXPECT_TRUE(lastRequest().body.contains("Abcdef1!"));
  EXPECT_EQ(recorder.toasts, GetParam().toasts);
  EXPECT_EQ(auth.signUpPage(), GetParam().page);
}

// CodeAgain leads back to the code page, and its message is an error toast although the entry has
// status 1. The same kind of entry gives a success toast when the code is first requested, so the
// two steps must not share that choice.
INSTANTIATE_TEST_SUITE_P(
    Replies, PasswordStep,
    ::testing::Values(RegisterCase{"Created", R"({"status":1})", {}, RegisterViewModel::PasscodePage},
                      RegisterCase{"CodeAgain",
                                   R"({"status":0.75,"otps":[{"status":1,"msg":"Verify again"}]})",
                                   {{"Verify again", ToastService::Error}},
                                   RegisterViewModel::CodePage},
                      RegisterCase{"Refused",
                                   R"({"status":0,"msg":"Weak"})",
                                   {{"Weak", ToastService::Error}},
                                   RegisterViewModel::PasswordPage}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegisterTest, ThePasscodePageSignsInToANewSessionAndTheWizardGoesOn) {
  // Address and password come from earlier pages; the passcode page signs in with them and asks
  // for nothing more.
  viewModel->onEmailFieldValueChange("ann@example.com");
  viewModel->passwordForm()->editPassword("Abcdef1!");
  // Leftover digits, so that the check after the start can show they are cleared.
  auth.setPasscode("12");
  answer(R"({"status":1,"msg":"Welcome","session":{"profile":"Centralized"}})");
  // Read before the page starts, because the sign-in replaces the current session.
  const quint64 before = sessions.current()->serial();
  viewModel->startPasscodePage();
  EXPECT_TRUE(auth.passcode().isEmpty());
  // The page starts the sign-in by itself. settle() only waits for working() to be false, which
  // also holds before a command begins, so the request is awaited first.
  ASSERT_TRUE(QTest::qWaitFor([&] { return commandCount("staticLoginUser") == 1; }, 5000));
  settle();
  EXPECT_EQ(recorder.toasts, (QList<RecordedToast>{{"Welcome", ToastService::Success}}));
  // A higher serial shows that a new session took over, not that the old one was refilled.
  EXPECT_GT(sessions.current()->serial(), before);
  EXPECT_EQ(stackNames(), QList<Route::Name>{Route::Name::SplashRoute}) << "the page on show stays";
  EXPECT_EQ(sessionCubit.session().walletType, "Centralized");
  EXPECT_TRUE(lastRequest().body.contains("Abcdef1!"));
}

TEST_F(RegisterTest, AFailedSignInOnThePasscodePageSaysSo) {
  answer(R"({"status":0,"msg":"no"})");
  const quint64 before = sessions.current()->serial();
  viewModel->startPasscodePage();
  ASSERT_TRUE(QTest::qWaitFor([&] { return commandCount("staticLoginUser") == 1; }, 5000));
  settle();
  // The backend's own message "no" is not shown; a failed sign-in has a fixed text here.
  EXPECT_EQ(recorder.toasts, (QList<RecordedToast>{{"Invalid Credentials!", ToastService::Error}}));
  // A failed sign-in keeps the session that was current before.
  EXPECT_EQ(sessions.current()->serial(), before);
}

TEST_F(RegisterTest, TheRepeatedPasscodeMustMatchBeforeItIsRegistered) {
  auth.moveSignUp(RegisterViewModel::PasscodePage);
  // The letter is dropped, which leaves the four digits "1234". That is short of six, so the
  // wizard stays on the page.
  viewModel->editPasscode("12a34");
  EXPECT_EQ(auth.passcode(), "1234");
  EXPECT_EQ(auth.signUpPage(), RegisterViewModel::PasscodePage);
  // The sixth digit completes the entry: the passcode is kept for the comparison and the wizard
  // moves on without a button.
  viewModel->editPasscode("123456");
  EXPECT_EQ(auth.passcodeValue(), "123456");
  EXPECT_EQ(auth.signUpPage(), RegisterViewModel::RepeatPasscodePage);

  viewModel->startRepeatPasscodePage();
  // Six digits that differ in the last one are refused on this machine, before anything is sent.
  viewModel->editConfirmPasscode("123457");
  EXPECT_TRUE(viewModel->passcodeMismatch());
  EXPECT_TRUE(server.requests().isEmpty());

  answer(R"({"status":1,"session":{"profile":"Centralized","details":{"passcode":{"value":"123456"}}}})");
  // The sixth matching digit starts the registration by itself and clears the mismatch at once,
  // before the reply arrives.
  viewModel->editConfirmPasscode("123456");
  EXPECT_FALSE(viewModel->passcodeMismatch());
  settle();
  ASSERT_EQ(server.requests().size(), 1);
  EXPECT_TRUE(lastRequest().body.contains("123456"));
  EXPECT_EQ(auth.signUpPage(), RegisterViewModel::UsernamePage);
  // The stored text is Base64 of a JSON record. Reading it gives an optional, so it is asserted
  // before its value is used.
  const auto record = CredentialsRecord::fromStoredForm(store.values.value("credentials"));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->value, "123456");
  // Looks at the raw JSON because the spelling counts: the session's profile reads "Centralized",
  // while the record holds it in lower case.
  EXPECT_TRUE(
      QByteArray::fromBase64(store.values.value("credentials").toLatin1()).contains(R"("wallet_type":"centralized")"));
  EXPECT_EQ(preferences.values.value("biometrics_type"), "passcode");
}

TEST_F(RegisterTest, ARefusedPasscodeStaysOnItsPage) {
  // Sets the state the first passcode page would have left, so the test can begin on the repeat
  // page.
  auth.setPasscode("123456");
  auth.setPasscodeValue("123456");
  auth.moveSignUp(RegisterViewModel::RepeatPasscodePage);
  answer(R"({"status":0,"msg":"Session expired"})");
  viewModel->editConfirmPasscode("123456");
  settle();
  EXPECT_EQ(recorder.toasts, (QList<RecordedToast>{{"Session expired", ToastService::Error}}));
  EXPECT_EQ(auth.signUpPage(), RegisterViewModel::RepeatPasscodePage);
  // The record is written only for a passcode the backend accepted; otherwise the machine would
  // unlock with one the account does not have.
  EXPECT_FALSE(store.values.contains("credentials"));
}

} // namespace
