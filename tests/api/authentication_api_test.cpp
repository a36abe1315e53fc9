/*
 * Runs the registration calls in order against one scripted server and follows the session cookie
 * through the store and the request headers. In the first test every reply sets a cookie, so a
 * stored value that stays the same shows that the call ignored it. A second test checks the type
 * of the reply's status.
 */
#include "facade_cases.h"

namespace {
class RegistrationCookieTest : public ApiFixture {};

// The first step neither sends nor keeps a cookie; the second keeps the one its reply
// sets, and the third sends that one under "createUserCookie".
TEST_F(RegistrationCookieTest, StepsAreTiedTogetherByTheSecondStepsCookie) {
  store.values.insert("cookie", "old-session-cookie");
  server.setHandler([](const RecordedRequest& request) {
    ScriptedReply reply = ScriptedReply::json(200, R"({"status":1,"msg":"ok"})");
    // Putting the body's length in the cookie makes requests of different length leave different
    // values, so a kept cookie can be told from an older one.
    const QByteArray step = QByteArray::number(request.body.size());
    reply.headers.append({"Set-Cookie", "VLPCOOKIE=registration-" + step});
    return reply;
  });
  auto& api = repository.authenticationApi();
  awaitTask(api.emailAndPhoneRequestOTP("ana@example.com"));
  EXPECT_EQ(lastRequest().header("Cookie"), std::nullopt);
  EXPECT_EQ(storedCookie(), "old-session-cookie");

  awaitTask(api.validateEmailOTP("ana@example.com", "123456"));
  EXPECT_EQ(lastRequest().header("Cookie"), QByteArray("VLPCOOKIE=old-session-cookie"));
  const QString secondStepCookie = storedCookie();
  EXPECT_TRUE(secondStepCookie.startsWith("registration-"));

  awaitTask(api.registerAccount(SecretPassword));
  EXPECT_EQ(lastRequest().header("Cookie"), "createUserCookie=" + secondStepCookie.toUtf8());
  // Read again because this reply also sets a cookie; the reset request below must leave whatever
  // is stored now.
  const QString afterRegistration = storedCookie();

  awaitTask(api.resetPasswordEmailRequestOTP("ana@example.com"));
  EXPECT_EQ(lastRequest().header("Cookie"), std::nullopt);
  EXPECT_EQ(storedCookie(), afterRegistration);
}

TEST_F(RegistrationCookieTest, StatusHeldAsARealEqualsTheInteger) {
  server.answerAlways(ScriptedReply::json(200, R"({"status":1,"msg":"sent"})"));
  const RegistrationResponseModel reply = awaitTask(repository.authenticationApi().emailAndPhoneRequestOTP("a@b.c"));
  EXPECT_EQ(reply.status, 1.0);
}
} // namespace
