/*
 * Drives the real sign-in page through its window: the fixture opens the app, jumps to the auth
 * route and waits for the page, then each test types and clicks on items found by name. The
 * backend is a scripted server whose reply must be set before the action that needs it.
 */
#include "shell/app_window_fixture.h"

namespace {

class AuthPage : public AppWindowFixture {
protected:
  void SetUp() override {
    AppWindowFixture::SetUp();
    server.answerAlways(ScriptedReply::json(502, "down")); // the splash stays quiet
    open();
    app->router()->replace(Route::auth());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("authPage"); }, 5000));
  }
};

TEST_F(AuthPage, SignsInWithTheTypedFieldsAndOpensTheDashboard) {
  QQuickItem* login = item("loginPage");
  ASSERT_TRUE(login);
  // The page has to be laid out before it can take typing and clicks.
  ASSERT_TRUE(QTest::qWaitFor([&] { return login->isVisible() && login->width() > 0; }, 5000))
      << login->width() << "x" << login->height();
  // Replaces the 502 of SetUp(); the session carries a passcode, and the expected route is the
  // dashboard.
  server.answerAlways(ScriptedReply::json(
      200, R"({"status":1,"msg":"Welcome","session":{"details":{"passcode":{"value":"123456"}}}})"));
  type("loginEmail", "ann@example.com");
  type("loginPassword", "Secret#123");
  click("signInButton");
  ASSERT_TRUE(QTest::qWaitFor([&] { return app->router()->currentPath() == "/dashboard-route"; }, 10000));
  EXPECT_TRUE(lastRequest().body.contains("ann@example.com"));
  EXPECT_TRUE(lastRequest().body.contains("Secret#123"));
}

TEST_F(AuthPage, ThePasswordEyeShowsAndHidesThePassword) {
  type("loginPassword", "Secret#123");
  // The named item wraps the actual text input, which it exposes as "field".
  QQuickItem* input = item("loginPassword")->property("field").value<QQuickItem*>();
  // In Qt Quick's TextInput, echo mode 2 is Password and 0 is Normal.
  EXPECT_EQ(input->property("echoMode").toInt(), 2) << "hidden at first";
  click("passwordEye");
  EXPECT_EQ(input->property("echoMode").toInt(), 0);
  click("passwordEye");
  EXPECT_EQ(input->property("echoMode").toInt(), 2);
}

TEST_F(AuthPage, ForgotPasswordMovesTheSignInSwitcher) {
  click("forgotPassword");
  EXPECT_EQ(item("signInSwitcher")->property("currentIndex").toInt(), 1);
}
} // namespace
