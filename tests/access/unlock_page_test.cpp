#include "shell/app_window_fixture.h"

#include <QDir>

namespace {

// The unlock page in the window after the backend session expired: typed digits reach the
// view model, a wrong passcode turns the dots red, the right one resumes the session.
class UnlockPage : public AppWindowFixture {
protected:
  void SetUp() override {
    AppWindowFixture::SetUp();
    server.answerAlways(ScriptedReply::json(502, "down")); // the splash stays quiet
    open();
    const QByteArray record = R"({"biometrics_type":"passcode","value":"123456","wallet_type":"centralized"})";
    store.values.insert("credentials", QString::fromLatin1(record.toBase64()));
    app->router()->replace(Route::userValidation());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("userValidationPage"); }, 5000));
  }
  void typeDigits(const char* digits) {
    for (const char* d = digits; *d; ++d)
      QTest::keyClick(&view, *d);
  }
  // With VELORAPAY_SNAPSHOT_DIR set, the window is also saved there to look at.
  void snapshot(const char* name) {
    if (const QString dir = qEnvironmentVariable("VELORAPAY_SNAPSHOT_DIR"); !dir.isEmpty())
      view.grabWindow().save(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
  }
};

TEST_F(UnlockPage, AWrongPasscodeShowsTheErrorAndTheRightOneResumes) {
  typeDigits("111111");
  QQuickItem* incorrect = item("incorrectPasscode");
  ASSERT_TRUE(incorrect);
  ASSERT_TRUE(QTest::qWaitFor([&] { return incorrect->opacity() == 1.0; }, 2000));
  snapshot("unlock-wrong");
  EXPECT_TRUE(server.requests().isEmpty() || !server.requests().last().body.contains("resumeSession"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return incorrect->opacity() == 0.0; }, 3000)) << "cleared after a second";

  server.answerAlways(ScriptedReply::json(200, R"({"status":1,"session":{"details":{"user_name":{"value":"ann"}}}})"));
  typeDigits("123456");
  ASSERT_TRUE(QTest::qWaitFor([&] { return app->router()->currentPath() == "/dashboard-route"; }, 10000));
  EXPECT_TRUE(lastRequest().body.contains("resumeSession"));
}

TEST_F(UnlockPage, LogOutWithAnExpiredSessionGoesToOnboarding) {
  // The onboarding may give way to the entry page at once (the window draws no video here).
  QStringList paths;
  QObject recording; // ends the recording with the test
  QObject::connect(app->router(), &AppRouter::currentRouteChanged, &recording,
                   [&] { paths.append(app->router()->currentPath()); });
  click("unlockLogOut");
  ASSERT_TRUE(QTest::qWaitFor([&] { return paths.contains("/onboard-route"); }, 10000));
  EXPECT_EQ(store.values.value("credentials"), "");
}
} // namespace
