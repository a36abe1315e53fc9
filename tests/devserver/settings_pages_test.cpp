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
  void turn(int index, bool on) {
    ASSERT_NE(switchOn(index), on) << index;
    click(QStringLiteral("notificationSwitch:%1").arg(index));
    ASSERT_TRUE(QTest::qWaitFor([&] { return switchOn(index) == on; }, 10000)) << index;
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
  // A new account gets news and price changes.
  EXPECT_FALSE(switchOn(0));
  EXPECT_TRUE(switchOn(1));
  EXPECT_FALSE(switchOn(2));
  EXPECT_TRUE(switchOn(3));
  turn(2, true); // Promotions completes the three
  EXPECT_TRUE(switchOn(0));
  snapshot("settings-notifications");
  turn(1, false); // News off
  EXPECT_FALSE(switchOn(0));

  forgetAndRestart();
  signInToSettings();
  EXPECT_FALSE(switchOn(0));
  EXPECT_FALSE(switchOn(1));
  EXPECT_TRUE(switchOn(2));
  EXPECT_TRUE(switchOn(3));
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
