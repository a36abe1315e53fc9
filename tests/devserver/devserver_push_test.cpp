// The push gateway: a client registers over a WebSocket, gets its token, and receives a
// message when a transfer arrives for the user who holds that token.

#include "devserver_client.h"

#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QWebSocket>

using namespace devtest;

namespace {

// Checks the push gateway with a listener that keeps a WebSocket open and queues what arrives. A
// test registers first to get a token, then stores that token in a user's settings, and only then
// can a transfer or a push control for that user reach the socket. Messages are taken from the
// queue in order of arrival, so a test must read them in the order it caused them. Waiting runs
// Qt's event loop in the test's own thread.
class PushListener {
public:
  // Both spies are attached before the socket opens, so a message or a close that comes early is
  // recorded too.
  explicit PushListener(const Server& server)
      : received_(&socket_, &QWebSocket::textMessageReceived), closed_(&socket_, &QWebSocket::disconnected) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // The server uses its own certificate, so the socket has to be told to accept it as an
    // authority or the TLS handshake fails.
    tls.setCaCertificates(QSslCertificate::fromPath(QString::fromStdString(server->certificatePath())));
    socket_.setSslConfiguration(tls);
    QSignalSpy connected(&socket_, &QWebSocket::connected);
    socket_.open(QUrl(QStringLiteral("wss://127.0.0.1:%1/").arg(server->pushPort())));
    EXPECT_TRUE(connected.wait(5000));
  }

  // An empty previous token asks for a new one. The next queued message is taken as the answer, so
  // earlier messages must be read first; with no answer the result is empty.
  std::string registerToken(const std::string& previous = "") {
    socket_.sendTextMessage(QString::fromStdString(Json({{"register", {{"token", previous}}}}).dump()));
    return next().value("token", "");
  }

  // Waits only when nothing is queued, and gives an empty object after 5 seconds of silence. Text
  // that is not JSON makes the parse throw.
  Json next() {
    if (received_.isEmpty() && !received_.wait(5000))
      return Json::object();
    return Json::parse(received_.takeFirst().at(0).toString().toStdString());
  }

  // Whether the gateway closed the connection (waits a while for it).
  bool closed() { return !closed_.isEmpty() || closed_.wait(5000); }

private:
  // Declared before the spies, which take its address when they are built.
  QWebSocket socket_;
  QSignalSpy received_;
  QSignalSpy closed_;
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

  // currency returns a pointer into the temporary reply, so the address must be copied out within
  // this one statement.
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
  // The first connection is still open here, so the token is handed back without waiting for its
  // holder to leave.
  EXPECT_EQ(second.registerToken(token), token); // the holder of a token may come back with it
  PushListener third(server);
  const std::string invented = third.registerToken("made-up-token");
  EXPECT_NE(invented, "made-up-token");
  EXPECT_EQ(invented.size(), 48u);
}

TEST(DevserverPush, ATokenBelongsToOneAccountAtATime) {
  Server server;
  Client ann = signUp(server, "ann@example.com");
  Client bob = signUp(server, "bob@example.com");
  PushListener listener(server);
  const std::string token = listener.registerToken();
  ASSERT_EQ(ann.setting("firebase_token", "fcm_token", token).body["status"], 1);
  ASSERT_EQ(bob.setting("firebase_token", "fcm_token", token).body["status"], 1);

  const auto push = [&](const char* email) {
    return server.control("push", {{"email", email}, {"title", "t"}, {"body", "b"}})["delivered"];
  };
  // Storing the token for Bob took it from Ann, so a push to her finds nowhere to go and counts 0
  // deliveries.
  EXPECT_EQ(push("ann@example.com"), 0) << "the token left Ann's account when Bob took it";
  EXPECT_EQ(push("bob@example.com"), 1);
  EXPECT_EQ(listener.next()["notification"]["body"], "b");
}

TEST(DevserverPush, KindsTheUserTurnedOffAreDropped) {
  Server server;
  Client ann = signUp(server, "ann@example.com");
  PushListener listener(server);
  ASSERT_EQ(ann.setting("firebase_token", "fcm_token", listener.registerToken()).body["status"], 1);
  ASSERT_EQ(ann.setting("notifications", "news_notifications", 0).body["status"], 1);

  // A new account has price changes and news on, promotions off; Ann turned news off.
  const std::vector<std::pair<std::string, int>> table{
      {"news", 0}, {"promotions", 0}, {"price_changes", 1}, {"", 1}};
  // The body repeats the kind, so each message shows which push it came from. An empty kind
  // belongs to no setting and is delivered.
  for (const auto& [kind, delivered] : table) {
    const Json reply = server.control(
        "push", {{"email", "ann@example.com"}, {"kind", kind}, {"title", "t"}, {"body", kind}});
    EXPECT_EQ(reply["delivered"], delivered) << kind;
  }
  // The news and promotions pushes were sent first, so either would be at the head of the queue if
  // it had got through.
  EXPECT_EQ(listener.next()["notification"]["body"], "price_changes");
  EXPECT_EQ(listener.next()["notification"]["body"], "");
  EXPECT_EQ(server.controlRequest("push", {{"email", "ann@example.com"}, {"kind", "weather"}}).status, 400);
}

TEST(DevserverPush, ARawMessageGoesOutAsItIs) {
  Server server;
  PushListener listener(server);
  const std::string token = listener.registerToken();
  // Addressed by token, with no account involved. The message is not read back through next, which
  // would throw on text that is not JSON.
  EXPECT_EQ(server.control("push", {{"token", token}, {"raw", "not json"}})["delivered"], 1);
  EXPECT_EQ(server.control("push", {{"token", "nobody"}, {"raw", "x"}})["delivered"], 0);
}

TEST(DevserverPush, ADropClosesEveryConnectionAndTheClientMayComeBack) {
  Server server;
  PushListener first(server);
  const std::string token = first.registerToken();
  PushListener second(server);
  second.registerToken();
  EXPECT_EQ(server.control("push-drop")["dropped"], 2);
  EXPECT_TRUE(first.closed());
  EXPECT_TRUE(second.closed());
  PushListener back(server);
  EXPECT_EQ(back.registerToken(token), token); // a drop forgets no token
}

TEST(DevserverPush, ACutDropsTheConnectionsAndRefusesNewOnesUntilCleared) {
  Server server;
  PushListener before(server);
  before.registerToken();
  // The count is of connections closed by the cut: just the one listener.
  EXPECT_EQ(server.control("cut", {{"ms", 60000}})["dropped"], 1);
  EXPECT_TRUE(before.closed());
  PushListener during(server);
  // The constructor expects the connection to open, so during a cut the gateway completes the
  // handshake and then closes the socket.
  EXPECT_TRUE(during.closed());
  server.control("clear-faults");
  PushListener after(server);
  // Asks for a new token, which shows that the gateway both accepts connections and answers again.
  EXPECT_EQ(after.registerToken().size(), 48u);
}

} // namespace
