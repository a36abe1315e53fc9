// The desktop push client against the development backend's push gateway over wss: it
// registers, receives, keeps its token across a reconnect, takes a new one when the gateway
// no longer knows it, and never passes on a malformed or oversized message.

#include "devserver_client.h"
#include "services/gateway_push_messaging.h"

#include <QSignalSpy>
#include <QSslCertificate>
#include <QTest>

using namespace devtest;
using namespace std::chrono_literals;

namespace {
const GatewayPushMessaging::Timing Quick{50ms, 400ms, 30000ms, 10000ms};

// The port is read once, when the client is made. A client that reconnects after a restart of the
// server therefore uses the same address.
QUrl gatewayOf(const Server& server) {
  return QUrl(QStringLiteral("wss://127.0.0.1:%1/").arg(server->pushPort()));
}

class PushClient : public ::testing::Test {
protected:
  // The certificate is read from its path each time the client asks for it. The callback keeps a
  // reference to the server, so the server must outlive the client. Here the server is a member of
  // the fixture and the clients are locals of the tests.
  std::unique_ptr<GatewayPushMessaging> clientOf(const Server& server) {
    return std::make_unique<GatewayPushMessaging>(
        gatewayOf(server), [&server = server] { return QSslCertificate::fromPath(QString::fromStdString(server->certificatePath())); },
        Quick, nullptr);
  }
  // Addresses the message to one token and returns the backend's answer, whose "delivered" tells
  // how many clients it was sent to.
  Json push(const std::string& token, Json message) {
    message["token"] = token;
    return server.control("push", message);
  }

  Server server;
};

TEST_F(PushClient, RegistersAndReceivesItsMessages) {
  auto client = clientOf(server);
  // The spies are connected before start(), so no early signal is missed.
  QSignalSpy tokens(client.get(), &PushMessaging::tokenRefreshed);
  QSignalSpy messages(client.get(), &PushMessaging::messageReceived);
  client->start("");
  ASSERT_TRUE(tokens.wait(5000));
  const QString token = client->token();
  EXPECT_EQ(token.size(), 48);
  EXPECT_EQ(tokens.takeFirst().at(0).toString(), token);

  EXPECT_EQ(push(token.toStdString(), {{"title", "Hello"}, {"body", "<b>5</b> BTC"}})["delivered"], 1);
  ASSERT_TRUE(messages.wait(5000));
  const auto message = messages.takeFirst().at(0).value<PushMessage>();
  ASSERT_TRUE(message.notification);
  EXPECT_EQ(message.notification->title, "Hello");
  // The body arrives as it was sent. Markup in it is neither removed nor escaped on the way.
  EXPECT_EQ(message.notification->body, "<b>5</b> BTC");
}

TEST_F(PushClient, IgnoresMalformedMessagesAndDropsOversizedOnesKeepingItsToken) {
  auto client = clientOf(server);
  QSignalSpy tokens(client.get(), &PushMessaging::tokenRefreshed);
  QSignalSpy messages(client.get(), &PushMessaging::messageReceived);
  client->start("");
  ASSERT_TRUE(tokens.wait(5000));
  const std::string token = tokens.takeFirst().at(0).toString().toStdString();

  // The gateway counts each of these as delivered, so it is the client that has to ignore them.
  // They cover text that isn't JSON, JSON of the wrong shape, and tokens that are empty or not a
  // string.
  for (const char* raw : {"not json", "[1, 2]", "{}", R"({"other": 1})", R"({"notification": "text"})",
                          R"({"token": ""})", R"({"token": 7})"})
    ASSERT_EQ(push(token, {{"raw", raw}})["delivered"], 1) << raw;
  // The body alone is as long as the limit, so the JSON around it takes the message over.
  const std::string oversized =
      Json{{"notification", {{"title", "big"}, {"body", std::string(GatewayPushMessaging::MaxMessageBytes, 'x')}}}}
          .dump();
  ASSERT_EQ(push(token, {{"raw", oversized}})["delivered"], 1);

  // The oversized message closed the connection; the client opens it again under its token.
  // Until the gateway sees the old connection gone, a message may still go to it and be lost.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // Sends a new message on each try, since one that went to the old connection never
        // arrives. Several may get through in the end.
        push(token, {{"title", "after"}, {"body", "reconnect"}});
        return messages.wait(200);
      },
      10000));
  // The spy has kept everything since the start, so a malformed message passed on earlier would
  // show up here.
  for (const QList<QVariant>& arrived : messages)
    EXPECT_EQ(arrived.at(0).value<PushMessage>().notification->title, "after")
        << "nothing malformed or oversized was passed on";
  EXPECT_EQ(client->token().toStdString(), token);
  // The first token was taken out of the spy above, so an empty spy means that no second one was
  // announced.
  EXPECT_TRUE(tokens.isEmpty()) << "the gateway kept the token it had handed out";
}

TEST_F(PushClient, DeletingTheTokenLeavesTheOldOneWithNobody) {
  auto client = clientOf(server);
  QSignalSpy tokens(client.get(), &PushMessaging::tokenRefreshed);
  client->start("");
  ASSERT_TRUE(tokens.wait(5000));
  const std::string old = client->token().toStdString();
  client->deleteToken();
  // The token is gone as soon as the call returns. Its replacement comes later with a signal.
  EXPECT_TRUE(client->token().isEmpty());
  ASSERT_TRUE(tokens.wait(5000));
  EXPECT_NE(client->token().toStdString(), old);
  EXPECT_EQ(push(old, {{"title", "t"}, {"body", "b"}})["delivered"], 0);
  EXPECT_EQ(push(client->token().toStdString(), {{"title", "t"}, {"body", "b"}})["delivered"], 1);
}

TEST_F(PushClient, AGatewayThatForgotTheTokenHandsOutANewOne) {
  auto client = clientOf(server);
  QSignalSpy tokens(client.get(), &PushMessaging::tokenRefreshed);
  client->start("");
  ASSERT_TRUE(tokens.wait(5000));
  const QString before = client->token();

  // The restarted gateway doesn't know the old token, so the client has to accept another when it
  // reconnects.
  server.restart();
  // wait() needs a new emission. The first token, still held in the spy, doesn't satisfy it.
  ASSERT_TRUE(tokens.wait(10000));
  EXPECT_NE(client->token(), before);
  EXPECT_EQ(push(client->token().toStdString(), {{"title", "t"}, {"body", "b"}})["delivered"], 1);
  EXPECT_EQ(push(before.toStdString(), {{"title", "t"}, {"body", "b"}})["delivered"], 0);
}
} // namespace
