#include "facade_cases.h"

#include <QLoggingCategory>
#include <QStringList>

namespace {
QStringList& captured() {
  static QStringList lines;
  return lines;
}

void capture(QtMsgType, const QMessageLogContext& context, const QString& message) {
  captured().append(QString::fromLatin1(context.category ? context.category : "") + QLatin1Char(' ') + message);
}

class HttpLogTest : public ApiFixture {
protected:
  void SetUp() override {
    ApiFixture::SetUp();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\n*.info=true"));
    captured().clear();
    previous_ = qInstallMessageHandler(capture);
  }
  void TearDown() override {
    qInstallMessageHandler(previous_);
    QLoggingCategory::setFilterRules(QString());
    ApiFixture::TearDown();
  }
  void runEveryOperation() {
    for (const auto& cases : {authenticationCases(), customerCases()})
      for (const OperationCase& c : cases)
        c.run(repository);
  }

  QtMessageHandler previous_ = nullptr;
};

// Every operation, answered with success, with failures that echo the secrets back, and
// with an expired session that reads the stored credentials: no line carries a secret.
TEST_F(HttpLogTest, NoSecretReachesTheLog) {
  const char* record = R"({"biometrics_type":"passcode","value":"918273","wallet_type":"centralized"})";
  const QString storedCredentials = QString::fromLatin1(QByteArray(record).toBase64());
  store.values.insert("credentials", storedCredentials);
  store.values.insert("cookie", SecretCookie);
  // A backend that echoes what it was sent, even in "status".
  const QByteArray echo = R"({"status":")" + SecretPassword.toUtf8() + R"(","msg":")" + SecretCookie.toUtf8() + R"("})";
  const QByteArray setCookie = "VLPCOOKIE=" + SecretCookie.toUtf8() + "-new";

  const QList<ScriptedReply> replies{
      {200, {{"Content-Type", "application/json"}, {"Set-Cookie", setCookie}}, R"({"status":1,"msg":"ok"})", true},
      ScriptedReply::json(500, echo),
      ScriptedReply::json(200, R"({"status":"bad )" + SecretPasscode.toUtf8() + R"("})"),
      ScriptedReply::json(401, echo),
      ScriptedReply::json(200, R"({"status":0,"msg":"session timeout"})"),
      ScriptedReply::json(400, R"({"status":0,"msg":"Login is required )" + SecretProof.toUtf8() + R"("})"),
  };
  router.resetTo(Route::dashboard()); // expiries are acted on away from the start page
  for (const ScriptedReply& reply : replies) {
    server.answerAlways(reply);
    runEveryOperation();
  }
  // The expired-session flows have read the credentials record, and the last answer has
  // sent the window back to the splash.
  EXPECT_GT(store.reads.value("credentials"), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return router.currentRoute().name == Route::Name::SplashRoute; }, 5000));

  ASSERT_FALSE(captured().filter(QStringLiteral("velorapay.http")).isEmpty()) << "nothing was logged";
  EXPECT_FALSE(captured().filter(QStringLiteral("staticLoginUser")).isEmpty());
  for (const QString& secret :
       {SecretPassword, SecretPasscode, SecretProof, SecretCookie, storedCredentials, QString::fromLatin1(record)}) {
    for (const QString& line : captured())
      EXPECT_FALSE(line.contains(secret)) << line.toStdString();
  }
}
} // namespace
