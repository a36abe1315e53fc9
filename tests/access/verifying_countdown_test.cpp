/*
 * Checks the five-minute wait before another email code can be asked for, with a scripted server
 * and a clock that stands still until a test moves it. The end time comes from the register steps;
 * the countdown turns its distance from the clock into text and lets a resend through only at
 * zero. A resend that succeeds starts the wait again, so the tests count the server's requests to
 * see what got through.
 */
#include "api/api_test_fixture.h"
#include "presentation/screens/auth/auth_view_model.h"
#include "presentation/screens/email_verifying/verifying_countdown.h"
#include "presentation/screens/register/register_view_model.h"
#include "state/session_cubit.h"

#include <QSignalSpy>

namespace {

// The countdown on a clock the test moves.
class Countdown : public ApiFixture {
protected:
  void SetUp() override {
    ApiFixture::SetUp();
    // Must follow the base SetUp, which installs a fixed clock of its own.
    Utils::setClock([this] { return clock; });
    server.answerAlways(ScriptedReply::json(200, R"({"status":0.75,"otps":[{"status":1,"msg":"sent"}]})"));
    steps->onEmailFieldValueChange("ann@example.com");
    countdown.setSteps(steps.get());
    countdown.componentComplete();
  }
  void pass(qint64 milliseconds) { clock = clock.addMSecs(milliseconds); }

  QDateTime clock = QDateTime(QDate(2024, 3, 5), QTime(10, 20), Qt::UTC);
  AuthViewModel auth;
  std::unique_ptr<RegisterViewModel> steps =
      std::make_unique<RegisterViewModel>(repository, sessionCubit, sessions, &auth);
  VerifyingCountdown countdown;
};

TEST_F(Countdown, CountsDownFiveMinutesInMinutesAndSeconds) {
  EXPECT_EQ(steps->emailEndTime(), clock.toMSecsSinceEpoch() + VerifyingCountdown::WaitMilliseconds);
  EXPECT_EQ(countdown.remaining(), "05:00");
  // 300,000 - 234,500 leaves 65,500 ms; a started second counts whole, so 66 s reads 01:06.
  pass(234'500);
  EXPECT_EQ(countdown.remaining(), "01:06");
  pass(56'500);
  EXPECT_EQ(countdown.remaining(), "00:09");
  EXPECT_FALSE(countdown.expired());
  countdown.resend();
  EXPECT_TRUE(server.requests().isEmpty()) << "no new code before the time is up";
}

TEST_F(Countdown, OnceTimeIsUpOneClickAsksForOneCodeAndWaitsAgain) {
  pass(VerifyingCountdown::WaitMilliseconds);
  QSignalSpy ticks(&countdown, &VerifyingCountdown::ticked);
  ASSERT_TRUE(ticks.wait(3000)) << "the view is told each second";
  EXPECT_TRUE(countdown.expired());
  EXPECT_EQ(countdown.remaining(), "00:00");

  countdown.resend();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !steps->working(); }, 10000));
  EXPECT_EQ(server.requests().size(), 1);
  EXPECT_TRUE(lastRequest().body.contains("ann@example.com"));
  EXPECT_EQ(countdown.remaining(), "05:00");
  countdown.resend();
  EXPECT_EQ(server.requests().size(), 1) << "a second click waits for the next five minutes";
}

} // namespace
