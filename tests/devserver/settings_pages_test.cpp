// The settings page against the development backend, through the real window: notification
// choices turned on are the account's, and a new sign-in finds them; the auto-lock card keeps
// its period on this machine.

#include "access_pages_fixture.h"
#include "state/auto_lock.h"

namespace {

constexpr auto LenaEmail = "lena@example.com";

class SettingsPages : public pagetest::AccessPages {
protected:
  void signInToSettings() {
    startAtEntryPage();
    signInOnThePage(LenaEmail);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("dashboardPage") && item("menuEntry:Settings"); }, 20000));
    click("menuEntry:Settings");
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("notificationsCard") && item("notificationsCard")->isVisible(); },
                                10000));
  }
  bool switchOn(int index) const {
    return item(QStringLiteral("notificationSwitch:%1").arg(index))->property("checked").toBool();
  }
  void turnOn(int index) {
    click(QStringLiteral("notificationSwitch:%1").arg(index));
    ASSERT_TRUE(QTest::qWaitFor([&] { return switchOn(index); }, 10000)) << index;
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("notificationSwitch:0")->isEnabled(); }, 10000));
  }
  // Quits, forgets what this machine stored, and starts again at the entry page.
  void forgetAndRestart() {
    view.setSource({});
    app.reset();
    store.values.clear();
    app = std::make_unique<MyApp>(&connectivity, std::make_unique<Repository>());
    view.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(app.get())}});
  }
};

TEST_F(SettingsPages, NotificationChoicesAreKeptByTheAccount) {
  createAccount(LenaEmail, true, "lenasettings");
  signInToSettings();
  for (int i = 0; i < 4; ++i)
    EXPECT_FALSE(switchOn(i)) << i;
  turnOn(1); // News
  turnOn(3); // Price Changes
  EXPECT_FALSE(switchOn(0));
  EXPECT_FALSE(switchOn(2));
  snapshot("settings-notifications");

  forgetAndRestart();
  signInToSettings();
  EXPECT_TRUE(switchOn(1));
  EXPECT_TRUE(switchOn(3));
  EXPECT_FALSE(switchOn(2));
  turnOn(2); // Promotions completes the three
  EXPECT_TRUE(switchOn(0));
}

TEST_F(SettingsPages, TheAutoLockPeriodIsKeptOnThisMachine) {
  createAccount(LenaEmail, true, "lenalock");
  signInToSettings();
  QQuickItem* choices = item("autoLockChoices");
  ASSERT_TRUE(choices);
  EXPECT_EQ(choices->property("currentIndex").toInt(), 2); // five minutes at first
  auto* flick = item("settingsScroll");
  flick->setProperty("contentY", choices->mapToItem(flick->property("contentItem").value<QQuickItem*>(), {0, 0}).y() -
                                     flick->height() / 2);
  QTest::qWait(100);
  snapshot("settings-auto-lock");
  click("autoLock:3");
  ASSERT_TRUE(QTest::qWaitFor([&] { return choices->property("currentIndex").toInt() == 3; }, 5000));
  EXPECT_EQ(preferences.values.value(QStringLiteral("auto_lock_minutes")), "15");
  ASSERT_TRUE(AutoLock::instance());
  EXPECT_EQ(AutoLock::instance()->minutes(), 15);
}
} // namespace
