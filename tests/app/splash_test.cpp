/*
 * Plays scripted backend replies against contents of the secure store and checks which page the
 * start of the app lands on. The table tests call the view model directly and compare its outcome,
 * the top route and whether the session is live. The later tests go through the controller, which
 * asks once playback is over, offers a retry when no usable answer came and must not ask twice for
 * one playback. The server's answer is set before each question, as it is what the next request
 * gets.
 */
#include "api/api_test_fixture.h"
#include "data/models/credentials_record.h"
#include "presentation/screens/splash/splash_controller.h"
#include "presentation/screens/splash/splash_view_model.h"
#include "state/session_cubit.h"
#include "state/user_session.h"

#include <QSignalSpy>

namespace {
// The one failure that leads on to the stored credentials. Other failures with status 0 leave the
// splash page up.
constexpr auto TimeoutReply = R"({"status":0,"msg":"session timeout"})";
constexpr auto LiveWithPasscode =
    R"({"status":1,"msg":"","session":{"details":{"passcode":{"type":"passcode","value":"1"}}}})";
constexpr auto LiveWithoutPasscode = R"({"status":1,"msg":"","session":{"details":{"username":{"value":"ann"}}}})";
constexpr auto LiveWithEmptyPasscode =
    R"({"status":1,"msg":"","session":{"details":{"passcode":{"type":"passcode","value":""}}}})";

// Builds a store entry in the form the app reads: the JSON text in Base64. Base64 is plain ASCII,
// so the Latin-1 conversion loses nothing.
QString stored(const char* recordJson) {
  return QString::fromLatin1(QByteArray(recordJson).toBase64());
}

struct StartCase {
  const char* name;
  const char* reply;                  // the backend's answer to the start-page question
  // With nullopt nothing is inserted, so the store has no such key at all, which is the state of a
  // first run.
  std::optional<QString> credentials; // what the secure store holds
  Route::Name expectedRoute;          // the page on top afterwards
  bool live;                          // whether the session goes on as a live one
  SplashViewModel::Outcome outcome;
};

// GoogleTest finds this by argument lookup and prints the case name in failures, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const StartCase& c, std::ostream* out) {
  *out << c.name;
}

class SplashDecision : public ApiFixture, public ::testing::WithParamInterface<StartCase> {
protected:
  SplashViewModel viewModel{repository, sessions};
};

TEST_P(SplashDecision, LandsOnTheStartPageOfTheTable) {
  const StartCase& c = GetParam();
  server.answerAlways(ScriptedReply::json(200, c.reply));
  if (c.credentials)
    store.values.insert(QStringLiteral("credentials"), *c.credentials);

  EXPECT_EQ(awaitTask(viewModel.getAppStatus()), c.outcome);
  EXPECT_EQ(stackNames().last(), c.expectedRoute);
  // Whatever the row, the unlock page may be on the stack once at most.
  EXPECT_LE(stackNames().count(Route::Name::UserValidationRoute), 1);
  EXPECT_EQ(sessions.current()->live(), c.live);
}

// Only the first record leads to the unlock page. The others each spoil one condition: a value of
// 0, no value at all, or a kind other than passcode. Those end at the entry page.
const auto passcodeRecord = stored(R"({"biometrics_type":"passcode","value":"123456","wallet_type":"centralized"})");
const auto zeroRecord = stored(R"({"biometrics_type":"passcode","value":"0","wallet_type":"centralized"})");
const auto missingValueRecord = stored(R"({"biometrics_type":"passcode","wallet_type":"centralized"})");
const auto otherKindRecord = stored(R"({"biometrics_type":"fingerprint","value":"9","wallet_type":"centralized"})");

// The reply is weighed first. A live session is judged by its own passcode:
// LiveSessionWithoutPasscodeGoesToEntry goes to the entry page although the store holds a good
// record. A session timeout turns to the store: no record onboards, an unreadable or unsuitable
// one goes to the entry page, and a usable passcode record unlocks. Any other failure stays on the
// splash page, even with that same good record stored.
INSTANTIATE_TEST_SUITE_P(
    Table, SplashDecision,
    ::testing::Values(StartCase{"LiveSessionWithPasscodeUnlocks", LiveWithPasscode, std::nullopt,
                                Route::Name::UserValidationRoute, true, SplashViewModel::Outcome::MovedOn},
                      StartCase{"LiveSessionWithoutPasscodeGoesToEntry", LiveWithoutPasscode, passcodeRecord,
                                Route::Name::AuthRoute, true, SplashViewModel::Outcome::MovedOn},
                      StartCase{"LiveSessionWithEmptyPasscodeGoesToEntry", LiveWithEmptyPasscode, std::nullopt,
                                Route::Name::AuthRoute, true, SplashViewModel::Outcome::MovedOn},
                      StartCase{"FirstRunOnboards", TimeoutReply, std::nullopt, Route::Name::OnboardRoute, false,
                                SplashViewModel::Outcome::MovedOn},
                      StartCase{"LoggedOutUserOnboards", TimeoutReply, QString(""), Route::Name::OnboardRoute, false,
                                SplashViewModel::Outcome::MovedOn},
                      StartCase{"UndecodableRecordGoesToEntry", TimeoutReply, QString("%%%not base64"),
                                Route::Name::AuthRoute, false, SplashViewModel::Outcome::MovedOn},
                      StartCase{"NotUtf8RecordGoesToEntry", TimeoutReply,
                                QString::fromLatin1(QByteArray("\xff\xfe\xfd").toBase64()), Route::Name::AuthRoute,
                                false, SplashViewModel::Outcome::MovedOn},
                      StartCase{"PasscodeRecordResumes", TimeoutReply, passcodeRecord, Route::Name::UserValidationRoute,
                                false, SplashViewModel::Outcome::MovedOn},
                      StartCase{"RecordWithZeroValueGoesToEntry", TimeoutReply, zeroRecord, Route::Name::AuthRoute,
                                false, SplashViewModel::Outcome::MovedOn},
                      StartCase{"RecordWithoutValueGoesToEntry", TimeoutReply, missingValueRecord,
                                Route::Name::AuthRoute, false, SplashViewModel::Outcome::MovedOn},
                      StartCase{"OtherRecordGoesToEntry", TimeoutReply, otherKindRecord, Route::Name::AuthRoute, false,
                                SplashViewModel::Outcome::MovedOn},
                      StartCase{"OtherFailureStays", R"({"status":0,"msg":"maintenance"})", passcodeRecord,
                                Route::Name::SplashRoute, false, SplashViewModel::Outcome::Stayed},
                      StartCase{"ServerErrorStays", R"({"error":"boom"})", passcodeRecord, Route::Name::SplashRoute,
                                false, SplashViewModel::Outcome::Stayed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApiFixture, SplashPublishesTheLiveSession) {
  SplashViewModel viewModel{repository, sessions};
  server.answerAlways(ScriptedReply::json(200, LiveWithPasscode));
  // Set up just before the question, so it counts only what the answer publishes: one change, not
  // one per field or step.
  QSignalSpy published(&sessionCubit, &SessionCubit::stateChanged);

  awaitTask(viewModel.getAppStatus());

  EXPECT_EQ(published.count(), 1);
  // Both the details and the passcode are optional. Stopping here keeps the next line from reading
  // through an empty one.
  ASSERT_TRUE(sessionCubit.session().details && sessionCubit.session().details->passcode);
  EXPECT_EQ(sessionCubit.session().details->passcode->value, QStringLiteral("1"));
}

TEST_F(ApiFixture, SplashNeverStacksTheUnlockPage) {
  SplashViewModel viewModel{repository, sessions};
  server.answerAlways(ScriptedReply::json(200, TimeoutReply));
  store.values.insert(QStringLiteral("credentials"), passcodeRecord);
  // The timeout and the stored record choose the unlock page again. Since it is already the only
  // route, the stack must come out unchanged instead of holding it twice.
  router.replace(Route::userValidation()); // the unlock page is already shown

  awaitTask(viewModel.getAppStatus());

  EXPECT_EQ(stackNames(), QList<Route::Name>{Route::Name::UserValidationRoute});
}

TEST_F(ApiFixture, SplashWithoutAnAnswerOffersARetryThatAsksAgain) {
  // The controller takes over the view model, so the test can follow it only through the phase,
  // the router and the server's requests.
  SplashController controller(std::make_unique<SplashViewModel>(repository, sessions));
  server.answerAlways(ScriptedReply::json(503, R"({"error":"unavailable"})"));

  controller.retry(); // nothing to retry while the animation plays
  EXPECT_EQ(controller.phase(), SplashController::Phase::Playing);
  controller.playbackFinished();
  EXPECT_EQ(controller.phase(), SplashController::Phase::Asking);
  // The generous limit is for slow machines, as the wait ends once the phase changes.
  ASSERT_TRUE(QTest::qWaitFor([&] { return controller.phase() == SplashController::Phase::Unanswered; }, 30000));
  // Exactly one request: the early retry asked nothing, and the 503 was not repeated without the
  // user.
  EXPECT_EQ(server.requests().size(), 1);

  // The new answer has to be in place before the retry, which sends its request to the same
  // server.
  server.answerAlways(ScriptedReply::json(200, TimeoutReply));
  controller.retry();
  ASSERT_TRUE(QTest::qWaitFor([&] { return router.currentRoute().name == Route::Name::OnboardRoute; }, 30000));
  EXPECT_EQ(server.requests().size(), 2);
  // Moving on does not change the phase. It stays at Asking, so no retry is offered while the page
  // is being left.
  EXPECT_EQ(controller.phase(), SplashController::Phase::Asking);
}
TEST_F(ApiFixture, SplashAsksEvenWhenThePlayerNeverReportsTheEnd) {
  SplashController controller(std::make_unique<SplashViewModel>(repository, sessions));
  server.answerAlways(ScriptedReply::json(200, TimeoutReply));

  // The end of playback is never reported before the wait, so the question can come only from what
  // this call sets going.
  controller.playbackStarted(50);
  ASSERT_TRUE(QTest::qWaitFor([&] { return router.currentRoute().name == Route::Name::OnboardRoute; }, 30000));
  EXPECT_EQ(server.requests().size(), 1);
  controller.playbackFinished(); // a late report asks nothing more
  // Leaves time for a second request to arrive. Checking at once could pass merely because it was
  // still on its way.
  QTest::qWait(100);
  EXPECT_EQ(server.requests().size(), 1);
}
} // namespace
