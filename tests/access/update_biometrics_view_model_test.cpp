/*
 * Checks that typing a full passcode sends it to the backend without a button and, if accepted,
 * stores it on the machine and opens the next page. One test body runs over a table of replies,
 * which decide between the dashboard, the username page and staying. A refusal must leave the
 * route stack, the store and the typed digits as they were.
 */
#include "api/api_test_fixture.h"
#include "data/models/credentials_record.h"
#include "presentation/screens/user_forget_passcode/update_biometrics_view_model.h"
#include "state/session_cubit.h"
#include "support/toast_recorder.h"

namespace {

struct PasscodeCase {
  const char* name;
  const char* reply;
  std::optional<Route::Name> opens; // nothing: the page stays
  // Compared as the full list of messages, so exactly this one toast may appear.
  const char* toast;
};

// "Create Passcode": the sixth digit sets the passcode and stores it on this machine.
class CreatePasscode : public ApiFixture, public ::testing::WithParamInterface<PasscodeCase> {
protected:
  std::unique_ptr<UpdateBiometricsViewModel> viewModel =
      std::make_unique<UpdateBiometricsViewModel>(repository, sessionCubit, sessions);
  ToastRecorder recorder;
};

TEST_P(CreatePasscode, TheSixthDigitSetsIt) {
  server.answerAlways(ScriptedReply::json(200, GetParam().reply));
  // Five digits are one short, so nothing may be sent yet.
  viewModel->edit("12345");
  EXPECT_TRUE(server.requests().isEmpty());
  // Seven characters with one letter: dropping the "x" leaves "123456", which is complete and is
  // sent.
  viewModel->edit("12x3456");
  // Waits for the request as well as for the end of the command, because working() is also false
  // before the command begins.
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1 && !viewModel->working(); }, 10000));
  EXPECT_TRUE(lastRequest().body.contains("biometrics"));
  EXPECT_TRUE(lastRequest().body.contains("123456"));
  EXPECT_EQ(recorder.messages(), QStringList{GetParam().toast});
  if (GetParam().opens) {
    EXPECT_EQ(stackNames().last(), *GetParam().opens);
    const auto record = CredentialsRecord::fromStoredForm(store.values.value("credentials"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->value, "123456");
    // Checked in the decoded text, since the reply spells the profile "Centralized" and the record
    // needs it in lower case.
    EXPECT_TRUE(
        Utils::base64DecodeString(store.values.value("credentials")).contains(R"("wallet_type":"centralized")"));
  } else {
    EXPECT_EQ(stackNames(), QList<Route::Name>{Route::Name::SplashRoute});
    EXPECT_FALSE(store.values.contains("credentials"));
    EXPECT_EQ(viewModel->passcode(), "123456") << "the digits stay";
  }
}

// The two accepted replies differ only in the user name: with one the dashboard opens, without one
// the user is asked for it first.
INSTANTIATE_TEST_SUITE_P(
    Answers, CreatePasscode,
    ::testing::Values(
        PasscodeCase{"WithUsernameOpensTheDashboard",
                     R"({"status":1,"session":{"profile":"Centralized","details":{"user_name":{"value":"ann"}}}})",
                     Route::Name::DashboardRoute, "Passcode added successfully"},
        PasscodeCase{"WithoutUsernameAsksForOne", R"({"status":1,"session":{"profile":"Centralized"}})",
                     Route::Name::UserForgetUsermameRoute, "Passcode added successfully"},
        PasscodeCase{"Refused", R"({"status":0,"msg":"no"})", std::nullopt, "Error updating passcode"}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
