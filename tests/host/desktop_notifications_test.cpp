/*
 * Runs the notification sender against a small server on the session bus and checks what arrives
 * there. A test calls show, waits until the server has counted the call, then looks at the
 * recorded title, body, actions and replaced id. Clicks travel the other way, from the server's
 * invoke to the activated signal. The last test does without the fixture, because it needs a bus
 * on which nobody serves notifications.
 */
#include "services/desktop_notifications.h"
#include "support/notification_server.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class DesktopNotificationsTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!QDBusConnection::sessionBus().isConnected())
      GTEST_SKIP() << "no session bus (run inside dbus-run-session)";
    ASSERT_TRUE(server.isServing());
  }

  // Turns the event loop until the count matches exactly, since the calls arrive through it. The
  // tests assert the result before they index into received.
  bool receivedCount(qsizetype count) {
    return QTest::qWaitFor([&] { return server.received.size() == count; });
  }

  // Declared before the sender, so it is built first and destroyed last.
  NotificationServer server;
  DesktopNotifications notifications;
};

TEST_F(DesktopNotificationsTest, EachNotificationReplacesTheLastOne) {
  notifications.show("Received", "0.5 BTC");
  ASSERT_TRUE(receivedCount(1));
  notifications.show("Sent", "10 USDT");
  ASSERT_TRUE(receivedCount(2));

  // In the desktop notification protocol 0 means that nothing is replaced. The later 41 is the id
  // the first call was answered with.
  EXPECT_EQ(server.received[0].replacesId, 0u);
  EXPECT_EQ(server.received[0].summary, "Received");
  EXPECT_EQ(server.received[0].body, "0.5 BTC");
  EXPECT_EQ(server.received[1].replacesId, 41u);
  EXPECT_EQ(server.received[1].summary, "Sent");
}

TEST_F(DesktopNotificationsTest, ABurstShowsTheFirstAndThenOnlyTheNewest) {
  notifications.show("one", "1");
  notifications.show("two", "2");
  notifications.show("three", "3");
  // Three calls give two notifications: "two" is dropped, because "three" came before it could be
  // sent.
  ASSERT_TRUE(receivedCount(2));
  notifications.show("four", "4");
  ASSERT_TRUE(receivedCount(3));

  EXPECT_EQ(server.received[0].summary, "one");
  EXPECT_EQ(server.received[1].summary, "three");
  EXPECT_EQ(server.received[1].replacesId, 41u);
  EXPECT_EQ(server.received[2].summary, "four");
  EXPECT_EQ(server.received[2].replacesId, 41u);
}

TEST_F(DesktopNotificationsTest, TheBodyIsEscapedWhereTheServerReadsMarkup) {
  const QString body = R"(Paid <a href="https://evil.example">here</a> <img src="https://evil.example/t.png"/> & more)";
  notifications.show("Received <b>", body);
  ASSERT_TRUE(receivedCount(1));
  EXPECT_EQ(server.received[0].summary, "Received <b>") << "the title is plain text for every server";
  EXPECT_EQ(server.received[0].body, body.toHtmlEscaped());
  EXPECT_FALSE(server.received[0].body.contains('<'));
}

TEST_F(DesktopNotificationsTest, ThePlainBodyStaysAsItIsWhereTheServerShowsTextOnly) {
  // The list lacks body-markup, the capability by which a server says that it reads tags in the
  // body.
  server.capabilities = QStringList{"actions", "body"};
  notifications.show("Received", "1 < 2 & 3");
  ASSERT_TRUE(receivedCount(1));
  EXPECT_EQ(server.received[0].body, "1 < 2 & 3");
}

TEST_F(DesktopNotificationsTest, ClickingTheLatestNotificationActivatesTheProgram) {
  QSignalSpy activated(&notifications, &LocalNotifications::activated);
  notifications.show("Received", "0.5 BTC");
  ASSERT_TRUE(receivedCount(1));
  ASSERT_TRUE(server.received[0].actions.startsWith("default"));
  EXPECT_EQ(server.received[0].hints.value("desktop-entry"), "com.velorapay.Velorapay");
  QTest::qWait(50); // the reply with the id arrives after the call
  server.invoke(99, "default"); // another program's notification
  server.invoke(41, "other");
  server.invoke(41, "default");
  ASSERT_TRUE(activated.wait(2000));
  // Leaves time for a late second signal, so that the count below would show it if id 99 or the
  // action "other" had activated the program as well.
  QTest::qWait(50);
  EXPECT_EQ(activated.size(), 1);
}

TEST(DesktopNotificationsWithoutServer, LogsAndKeepsRunning) {
  if (!QDBusConnection::sessionBus().isConnected())
    GTEST_SKIP() << "no session bus (run inside dbus-run-session)";
  ASSERT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered("org.freedesktop.Notifications"));
  // Static, because a message handler is a plain function pointer and its lambda can capture
  // nothing.
  static bool warned = false;
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString&) {
        if (type == QtWarningMsg && QByteArray(context.category) == "velorapay.notifications")
          warned = true;
      });
  DesktopNotifications notifications;
  notifications.show("Received", "0.5 BTC");
  // An expectation rather than an assertion, so that the previous handler is put back even when no
  // warning came.
  EXPECT_TRUE(QTest::qWaitFor([] { return warned; }));
  qInstallMessageHandler(previous);
}
} // namespace
