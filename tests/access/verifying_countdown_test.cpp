#include "api/api_test_fixture.h"
#include "presentation/screens/auth/auth_view_model.h"
#include "presentation/screens/email_verifying/verifying_countdown.h"
#include "presentation/screens/register/register_view_model.h"
#include "state/session_cubit.h"

#include <QDateTime>
#include <QSignalSpy>

namespace {

class Countdown : public ApiFixture {
protected:
  void SetUp() override {
    ApiFixture::SetUp();
    server.answerAlways(ScriptedReply::json(200, R"({"status":0.75,"otps":[{"status":1,"msg":"sent"}]})"));
    steps->onEmailFieldValueChange("ann@example.com");
    countdown.setSteps(steps.get());
    countdown.componentComplete();
  }

  SessionCubit sessionCubit;
  AuthViewModel auth;
  std::shared_ptr<RegisterViewModel> steps = std::make_shared<RegisterViewModel>(repository, sessionCubit, &auth);
  VerifyingCountdown countdown;
};

TEST_F(Countdown, StartsAtFiveMinutesAndOffersNoNewCodeMeanwhile) {
  EXPECT_EQ(countdown.remaining(), "05:00");
  EXPECT_FALSE(countdown.expired());
  EXPECT_NEAR(steps->emailEndTime() - QDateTime::currentMSecsSinceEpoch(), VerifyingCountdown::WaitMilliseconds, 1000);
  countdown.resend();
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(Countdown, ShowsMinutesAndSecondsWithLeadingZeros) {
  steps->setEmailEndTime(QDateTime::currentMSecsSinceEpoch() + 65'500);
  EXPECT_EQ(countdown.remaining(), "01:06");
  steps->setEmailEndTime(QDateTime::currentMSecsSinceEpoch() + 9'000);
  EXPECT_EQ(countdown.remaining(), "00:09");
}

TEST_F(Countdown, OnceTimeIsUpOneClickAsksForOneCodeAndWaitsAgain) {
  steps->setEmailEndTime(QDateTime::currentMSecsSinceEpoch() + 1'200);
  QSignalSpy ticks(&countdown, &VerifyingCountdown::ticked);
  ASSERT_TRUE(QTest::qWaitFor([&] { return countdown.expired(); }, 5000));
  EXPECT_GE(ticks.count(), 1) << "the view is told each second";
  EXPECT_EQ(countdown.remaining(), "00:00");

  countdown.resend();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !steps->working(); }, 10000));
  EXPECT_EQ(server.requests().size(), 1);
  EXPECT_TRUE(lastRequest().body.contains("ann@example.com"));
  EXPECT_FALSE(countdown.expired());
  EXPECT_EQ(countdown.remaining(), "05:00");
  countdown.resend();
  EXPECT_EQ(server.requests().size(), 1) << "a second click waits for the next five minutes";
}

} // namespace
