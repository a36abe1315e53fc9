/*
 * Drives NotificationService through fakes for preferences, messaging setup, push messaging and
 * local notifications. The fixture puts the fakes into the PlatformServices registry, run()
 * completes the service's start-up, and the tests then emit the push fake's signals and look at
 * what was stored, started or shown. Start-up has to come first, since the service reacts to
 * tokens and messages only after it.
 */
#include "notifications/notification_service.h"
#include "platform/local_notifications.h"
#include "platform/messaging_setup.h"
#include "platform/platform_services.h"
#include "platform/push_messaging.h"
#include "support/memory_preferences.h"

#include <QCoroTask>
#include <gtest/gtest.h>

namespace {
class ScriptedSetup : public MessagingSetup {
public:
  bool isConfigured() const override { return configured; }
  void initialize() override { ++initialized; }
  bool configured = true;
  int initialized = 0;
};

// Hands out what the test says, when the test says.
class ScriptedPush : public PushMessaging {
public:
  bool isConfigured() const override { return true; }
  QString token() const override { return current; }
  void start(const QString& knownToken) override { started.append(knownToken); }
  // Emits nothing, so after a deletion a new token reaches the service only through handOut.
  void deleteToken() override {
    current.clear();
    ++deleted;
  }
  void handOut(const QString& token) {
    // Set before the signal, so a listener that calls token() already sees the new value.
    current = token;
    emit tokenRefreshed(token);
  }
  QString current;
  QStringList started;
  int deleted = 0;
};

class ShownNotifications : public LocalNotifications {
public:
  void show(const QString& title, const QString& body) override { shown.append(title + "|" + body); }
  QStringList shown;
};

// The members are built before SetUp registers the fakes, so the service's constructor can't find
// them in the registry yet.
class PushSetUp : public ::testing::Test {
protected:
  void SetUp() override {
    auto& registry = PlatformServices::instance();
    registry.registerService(PlatformServices::Preferences, &preferences);
    registry.registerService(PlatformServices::MessagingSetup, &setup);
    registry.registerService(PlatformServices::PushMessaging, &push);
    registry.registerService(PlatformServices::LocalNotifications, &notifications);
  }
  // Empties the registry while the fakes still exist, so no pointer to a destroyed one is left for
  // the next test.
  void TearDown() override { PlatformServices::instance().clear(); }

  // Blocks until the coroutine has finished, so the checks after it see a completed start-up.
  void run() { QCoro::waitFor(service.notificationsManagement()); }
  // Returns nullopt when no token is stored, which differs from a stored empty string.
  std::optional<QString> stored() const { return preferences.value("fcmToken"); }

  MemoryPreferences preferences;
  ScriptedSetup setup;
  ScriptedPush push;
  ShownNotifications notifications;
  // Declared last and so destroyed first, while the fakes it uses are still alive.
  NotificationService service;
};

// The push fake reports itself configured, so the messaging setup alone must hold everything back.
TEST_F(PushSetUp, NotConfiguredRunsOnWithoutPush) {
  setup.configured = false;
  run();
  push.handOut("t-1");
  emit push.messageReceived({PushNotification{"Received", "1 BTC"}, {}});
  EXPECT_EQ(setup.initialized, 0);
  EXPECT_TRUE(push.started.isEmpty());
  EXPECT_EQ(stored(), std::nullopt);
  EXPECT_TRUE(notifications.shown.isEmpty());
}

TEST_F(PushSetUp, RegistersWithTheStoredTokenAndStoresEveryNewOne) {
  preferences.values.insert("fcmToken", "old");
  QStringList announced;
  QObject::connect(&service, &NotificationService::tokenStored, [&](const QString& t) { announced.append(t); });
  run();
  EXPECT_EQ(setup.initialized, 1);
  EXPECT_EQ(push.started, QStringList{"old"});

  push.handOut("new-1");
  EXPECT_EQ(stored(), "new-1");
  push.handOut(""); // never stored empty: the last good token stays
  EXPECT_EQ(stored(), "new-1");
  push.handOut("new-2");
  EXPECT_EQ(stored(), "new-2");
  EXPECT_EQ(announced, (QStringList{"new-1", "new-2"}));
}

// Nothing is stored, so start() gets an empty token. No signal is emitted either, so "held" can
// come only from token().
TEST_F(PushSetUp, ATokenThePushServiceAlreadyHoldsIsStoredAtStart) {
  push.current = "held";
  run();
  EXPECT_EQ(push.started, QStringList{""});
  EXPECT_EQ(stored(), "held");
}

TEST_F(PushSetUp, ShowsOnlyMessagesWithATitleAndABody) {
  run();
  const std::vector<PushMessage> arriving{
      {PushNotification{"Payment received", "You received 0.5 BTC"}, {}},
      {std::nullopt, QJsonObject{{"kind", "refresh"}}}, // data only
      {PushNotification{"", "no title"}, {}},
      {PushNotification{"no body", ""}, {}},
      {PushNotification{"News", "Markets moved"}, QJsonObject{{"id", 7}}},
  };
  for (const PushMessage& message : arriving)
    emit push.messageReceived(message);
  EXPECT_EQ(notifications.shown, (QStringList{"Payment received|You received 0.5 BTC", "News|Markets moved"}));
}

TEST_F(PushSetUp, ForgettingTheTokenRemovesItAndTakesTheNextOne) {
  preferences.values.insert("fcmToken", "account-a");
  run();
  push.handOut("account-a");
  service.forgetPushToken();
  EXPECT_EQ(push.deleted, 1);
  EXPECT_EQ(stored(), std::nullopt);
  push.handOut("fresh");
  EXPECT_EQ(stored(), "fresh");
}

// A second subscription would show up as a second write for the same token.
TEST_F(PushSetUp, RunsOnlyOnce) {
  run();
  run();
  EXPECT_EQ(push.started.size(), 1);
  push.handOut("t");
  EXPECT_EQ(preferences.log.filter("fcmToken=").size(), 1) << "one subscription, one write";
}
} // namespace
