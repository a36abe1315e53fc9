// The push gateway: a client registers over a WebSocket, gets its token, and receives a
// message when a transfer arrives for the user who holds that token.

#include "devserver_client.h"

#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QWebSocket>

using namespace devtest;

namespace {

class PushListener {
public:
  explicit PushListener(const Server& server) : received_(&socket_, &QWebSocket::textMessageReceived) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(QSslCertificate::fromPath(QString::fromStdString(server->certificatePath())));
    socket_.setSslConfiguration(tls);
    QSignalSpy connected(&socket_, &QWebSocket::connected);
    socket_.open(QUrl(QStringLiteral("wss://127.0.0.1:%1/").arg(server->pushPort())));
    EXPECT_TRUE(connected.wait(5000));
  }

  std::string registerToken(const std::string& previous = "") {
    socket_.sendTextMessage(QString::fromStdString(Json({{"register", {{"token", previous}}}}).dump()));
    return next().value("token", "");
  }

  Json next() {
    if (received_.isEmpty() && !received_.wait(5000))
      return Json::object();
    return Json::parse(received_.takeFirst().at(0).toString().toStdString());
  }

private:
  QWebSocket socket_;
  QSignalSpy received_;
};

TEST(DevserverPush, TransferArrivalIsPushedToTheRecipientsToken) {
  Server server;
  Client ann = signUp(server, "ann@example.com");
  Client bob = signUp(server, "bob@example.com");
  ann.setting("username", "user_name", "annie");

  PushListener listener(server);
  const std::string token = listener.registerToken();
  ASSERT_EQ(token.size(), 48u);
  ASSERT_EQ(bob.setting("firebase_token", "fcm_token", token).body["status"], 1);

  const std::string bobAddress = currency(bob.status().body["session"], "LTC")->at("address");
  ASSERT_EQ(ann.post({{"sendCoins", {{"coin", "ltc"}, {"amount", "0.5"}, {"address", bobAddress}}}}).body["status"], 1);
  const Json message = listener.next();
  EXPECT_EQ(message["notification"]["title"], "Payment received");
  EXPECT_EQ(message["notification"]["body"], "You received 0.5 LTC from annie");

  server.control("push", {{"email", "bob@example.com"}, {"title", "Hello"}, {"body", "From the test"}});
  const Json pushed = listener.next();
  EXPECT_EQ(pushed["notification"]["title"], "Hello");
  EXPECT_EQ(pushed["notification"]["body"], "From the test");
}

TEST(DevserverPush, OnlyIssuedTokensAreKept) {
  Server server;
  PushListener first(server);
  const std::string token = first.registerToken();
  PushListener second(server);
  EXPECT_EQ(second.registerToken(token), token); // the holder of a token may come back with it
  PushListener third(server);
  const std::string invented = third.registerToken("made-up-token");
  EXPECT_NE(invented, "made-up-token");
  EXPECT_EQ(invented.size(), 48u);
}

} // namespace
