// The settings page and its dialogs, driven through the real pages against the development
// backend: the language switch there and back, the small dialogs, notification choices kept by
// the account, the auto-lock period kept on this machine, logging out, and closing the account
// then recovering it; and the push notification that reaches the signed-in account's desktop
// and nobody's once that account logged out.

#include "core/constants/my_colors.h"
#include "core/themes/active_theme.h"
#include "lang/localization.h"
#include "lang/translation_table.h"
#include "presentation/screens/settings/settings_view_model.h"
#include "push_pages_fixture.h"
#include "state/auto_lock.h"

#include <QQuickItem>

using namespace pagetest;

namespace {

// Each test signs in to an account of its own, acts on the live QML items by object name, then
// checks both what the page shows and what lies behind it: the stored values, the preferences, the
// backend or the running app. Page changes arrive asynchronously, so the helpers and tests wait on
// a condition before reading on. Restarting through the fixture wipes the stored values but leaves
// the preferences, and this separates what an account keeps from what the machine keeps. The
// language walk and the push test at the end drive the same settings page, the latter from a
// different fixture.
class SettingsPages : public AccessPages {
protected:
  // Focuses the field first because the keys are sent without naming a target. Nothing already in
  // the field is removed, so a caller that retypes has to empty it beforehand.
  void typeInto(const QString& objectName, const QString& text) {
    QQuickItem* field = item(objectName);
    ASSERT_TRUE(field) << objectName.toStdString();
    field->forceActiveFocus();
    typeKeys(text);
  }
  // The row must already exist, since its item is read without a check. The tests wait for the
  // notifications card to be visible before calling this.
  bool switchOn(int index) const {
    return item(QStringLiteral("notificationSwitch:%1").arg(index))->property("checked").toBool();
  }
  // The switch must start in the opposite state, because a click only toggles it.
  void turn(int index, bool on) {
    ASSERT_NE(switchOn(index), on) << index;
    click(QStringLiteral("notificationSwitch:%1").arg(index));
    ASSERT_TRUE(QTest::qWaitFor([&] { return switchOn(index) == on; }, 10000)) << index;
    // Switch 0 must be enabled again before returning: a disabled item takes no mouse clicks, so a
    // following turn could otherwise be lost.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("notificationSwitch:0")->isEnabled(); }, 10000));
  }
  // Quits, forgets what this machine stored, and starts again.
  void forgetAndRestart() {
    // The page is unloaded before the app it was given as a property is destroyed, so no binding
    // is left reading a dead object.
    view.setSource({});
    app.reset();
    // Only the store is emptied. The preferences object is untouched, so choices kept there, such
    // as the theme, outlive this restart. Pointers to items of the old page do not.
    store.values.clear();
    app = std::make_unique<MyApp>(&connectivity, std::make_unique<Repository>());
    view.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(app.get())}});
  }
  bool open(const char* dialog) const { return item(QString::fromLatin1(dialog)) != nullptr; }
  void waitOpen(const char* dialog) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return open(dialog); }, 5000)) << dialog;
  }
  void waitClosed(const char* dialog) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !open(dialog); }, 5000)) << dialog;
  }
  void cancel(const char* dialog) {
    QQuickItem* frame = item(QString::fromLatin1(dialog));
    ASSERT_TRUE(frame) << dialog;
    // The button is looked up inside the given dialog, so that a button of the same name in
    // another dialog is not the one pressed.
    QQuickItem* button = frame->findChild<QQuickItem*>("settingsDialogCancel");
    ASSERT_TRUE(button);
    // The centre is worked out in the button's own coordinates, then mapped to the scene, because
    // the click is sent to the window.
    const QPointF centre = button->mapToScene({button->width() / 2, button->height() / 2});
    QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
    waitClosed(dialog);
  }
};

TEST_F(SettingsPages, TheSmallDialogsAndTheLanguageSwitchedThereAndBack) {
  createAccount("prefs@example.com", true, "prefs");
  openSettings("prefs@example.com");
  snapshot("settings");
  // Read before any switch, so the expected row value follows whatever language the run starts in.
  const QString startLanguage = QLocale::languageToCode(TranslationScope::instance().locale().language());
  EXPECT_EQ(item("preferredLanguageRow")->property("value").toString(),
            SettingsViewModel::nativeLanguageName(startLanguage));

  revealInSettings("legalCard");
  click("legalCard");
  waitOpen("legalDialog");
  typeInto("legalSearch", "priv");
  // Waiting for the non-matching row to go shows that the filter has run. Only then does finding
  // the Privacy Policy row prove that "priv" kept it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !item("legalRow:Terms of Service"); }, 2000));
  EXPECT_TRUE(item("legalRow:Privacy Policy"));
  snapshot("settings-legal");
  cancel("legalDialog");

  revealInSettings("preferredCurrencyRow");
  click("preferredCurrencyRow");
  waitOpen("preferredCurrencyDialog");
  snapshot("settings-currency");
  cancel("preferredCurrencyDialog");

  click("headerAvatar");
  waitOpen("personalInformationDialog");
  EXPECT_EQ(item("profileUsername")->property("text").toString(), "prefs.velorapay");
  snapshot("settings-profile");
  click("profileChangeUsername");
  waitOpen("usernameUpdateDialog");
  // The username dialog takes the profile dialog's place and does not stack on it.
  EXPECT_FALSE(open("personalInformationDialog"));
  snapshot("settings-username");
  click("usernameUpdateCancel");
  waitClosed("usernameUpdateDialog");

  revealInSettings("preferredLanguageRow");
  click("preferredLanguageRow");
  waitOpen("languageDialog");
  typeInto("languageSearch", "arab");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !item("languageRow:en_US"); }, 2000));
  click("languageRow:ar_AE");
  // Both conditions are needed: the layout turns right to left, and the busy panel has gone, so it
  // cannot cover the clicks that follow.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return TranslationScope::instance().isRightToLeft() && !UiServices::instance().busyShown(); }, 10000));
  EXPECT_TRUE(open("languageDialog")); // it stays, now in Arabic
  EXPECT_TRUE(item("languageRow:ar_AE")->property("chosen").toBool());
  snapshot("settings-language-ar");
  cancel("languageDialog");
  EXPECT_EQ(item("preferredLanguageRow")->property("value").toString(), "العربية");
  snapshot("settings-ar");

  const auto preferred = [&] {
    // Each call logs in afresh, so the answer is what the backend holds now and not what the page
    // remembers. If the details or the preferred language are absent the result is an empty
    // string, which fails the comparison.
    const MainAppResponse session = awaitTask(repository.authenticationApi().login("prefs@example.com", Password));
    const auto& details = session.session.details;
    return details && details->preferredLanguage ? details->preferredLanguage->value.value_or(QString()) : QString();
  };
  // Lowered before comparing, so the check does not depend on the letter case in which the code
  // comes back.
  EXPECT_EQ(preferred().toLower(), "ar_ae");

  revealInSettings("preferredLanguageRow");
  click("preferredLanguageRow");
  waitOpen("languageDialog");
  click("languageRow:en_US");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !TranslationScope::instance().isRightToLeft() && !UiServices::instance().busyShown(); }, 10000));
  cancel("languageDialog");
  EXPECT_EQ(preferred().toLower(), "en_us");
}

TEST_F(SettingsPages, NotificationChoicesAreKeptByTheAccount) {
  createAccount("lena@example.com", true, "lenasettings");
  openSettings("lena@example.com");
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return item("notificationsCard") && item("notificationsCard")->isVisible(); }, 10000));
  // A new account gets news and price changes.
  EXPECT_FALSE(switchOn(0));
  EXPECT_TRUE(switchOn(1));
  EXPECT_FALSE(switchOn(2));
  EXPECT_TRUE(switchOn(3));
  // Switch 0 stands for the other three together. They start as on, off, on, so it is off; turning
  // 2 on makes all three on and 0 follows; turning 1 off below takes 0 off again.
  turn(2, true); // Promotions completes the three
  EXPECT_TRUE(switchOn(0));
  snapshot("settings-notifications");
  turn(1, false); // News off
  EXPECT_FALSE(switchOn(0));

  // Switches 1 and 2 now both differ from a new account's values, so falling back to the defaults
  // after the restart would fail the checks below.
  forgetAndRestart();
  openSettings("lena@example.com");
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return item("notificationsCard") && item("notificationsCard")->isVisible(); }, 10000));
  EXPECT_FALSE(switchOn(0));
  EXPECT_FALSE(switchOn(1));
  EXPECT_TRUE(switchOn(2));
  EXPECT_TRUE(switchOn(3));
}

TEST_F(SettingsPages, TheAutoLockPeriodIsKeptOnThisMachine) {
  createAccount("lock@example.com", true, "lenalock");
  openSettings("lock@example.com");
  QQuickItem* choices = item("autoLockChoices");
  ASSERT_TRUE(choices);
  EXPECT_EQ(choices->property("currentIndex").toInt(), 2); // five minutes at first
  revealInSettings("autoLockChoices");
  snapshot("settings-auto-lock");
  // Choice 3 is fifteen minutes. The checks below cover both the text written to the preferences
  // and the number the running auto-lock uses.
  click("autoLock:3");
  ASSERT_TRUE(QTest::qWaitFor([&] { return choices->property("currentIndex").toInt() == 3; }, 5000));
  EXPECT_EQ(preferences.values.value(QStringLiteral("auto_lock_minutes")), "15");
  EXPECT_EQ(app->autoLock().minutes(), 15);
}

TEST_F(SettingsPages, TheAppearanceIsKeptAndAppliedAtOnce) {
  createAccount("dusk@example.com", true, "dusk");
  openSettings("dusk@example.com");
  QQuickItem* choices = item("appearanceChoices");
  QQuickItem* card = item("appearanceCard");
  ASSERT_TRUE(choices && card);
  EXPECT_EQ(choices->property("currentIndex").toInt(), 0); // light at first
  // The two palettes use the same name for this role, so the card's colour is compared with
  // MyColors::white now and MyDarkColors::white after the switch.
  EXPECT_EQ(card->property("color").value<QColor>(), QColor(MyColors::white));
  revealInSettings("appearanceChoices");
  click("appearance:1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return choices->property("currentIndex").toInt() == 1; }, 5000));
  EXPECT_EQ(preferences.values.value(QStringLiteral("theme_mode")), "dark");
  // The same card, now drawn in the dark theme: the page was not made again.
  EXPECT_EQ(item("appearanceCard"), card);
  EXPECT_EQ(card->property("color").value<QColor>(), QColor(MyDarkColors::white));
  snapshot("settings-dark");

  // The theme survives because it lives in the preferences, which this restart keeps. The choices
  // and card pointers belong to the old page, so the item is looked up anew afterwards.
  forgetAndRestart();
  EXPECT_TRUE(ActiveTheme::instance().isDark()) << "the stored choice is in force from the start";
  openSettings("dusk@example.com");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("appearanceChoices") != nullptr; }, 10000));
  EXPECT_EQ(item("appearanceChoices")->property("currentIndex").toInt(), 1);
  revealInSettings("appearanceChoices");
  click("appearance:0");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ActiveTheme::instance().isDark(); }, 5000));
  EXPECT_EQ(preferences.values.value(QStringLiteral("theme_mode")), "light");
}

TEST_F(SettingsPages, LoggingOutForgetsTheAccountOnThisMachine) {
  createAccount("leaver@example.com", true, "leaver");
  openSettings("leaver@example.com");
  revealInSettings("logOut");
  click("logOut");
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("authPage"); }, 20000));
  // Looking up an absent key gives an empty value, so this holds whether the entry was removed or
  // blanked.
  EXPECT_TRUE(store.values.value("cookie").isEmpty());
  EXPECT_TRUE(store.values.value("credentials").isEmpty());
}

TEST_F(SettingsPages, ClosingTheAccountThenRecoveringIt) {
  createAccount("closer@example.com", true, "closer");
  openSettings("closer@example.com");
  revealInSettings("closeAccount");
  click("closeAccount");
  waitOpen("closeAccountDialog");
  snapshot("settings-close-account");

  // A wrong password must change nothing: the dialog stays open for another try and the stored
  // credentials remain.
  typeInto("closeAccountPassword", "Wrong#999");
  click("closeAccountAgree");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !UiServices::instance().busyShown(); }, 10000));
  EXPECT_TRUE(open("closeAccountDialog"));
  EXPECT_FALSE(store.values.value("credentials").isEmpty());

  QQuickItem* field = item("closeAccountPassword");
  // Emptied by hand, since typing adds to what is there and the wrong password would otherwise run
  // into the right one.
  field->setProperty("text", QString());
  typeInto("closeAccountPassword", Password);
  click("closeAccountAgree");
  waitOpen("accountClosedDialog");
  // Cleared as soon as the backend closed it, before "Ok".
  EXPECT_TRUE(store.values.value("credentials").isEmpty());
  EXPECT_TRUE(store.values.value("cookie").isEmpty());
  snapshot("settings-account-closed");
  click("accountClosedOk");
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("authPage"); }, 20000));

  // The closed account's password is still accepted, but the sign-in stops at an offer to recover.
  // Taking that offer leads to the dashboard.
  signInOnThePage("closer@example.com");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("recoverLogIn") && item("recoverLogIn")->isVisible(); }, 20000));
  click("recoverLogIn");
  waitForRoute("/dashboard-route");
}

// Walks the visible items under `root` and returns every shown text that is an English key
// with its own translation in `locale`: a text the page did not look up.
QStringList englishLeft(QQuickItem* root, const QString& locale) {
  QStringList left;
  const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
    // A hidden or fully transparent item ends the walk for its whole subtree, because its children
    // are not seen either.
    if (!item->isVisible() || item->opacity() == 0)
      return;
    const QString text = item->property("text").toString();
    // Text that is no catalogue key, such as an amount or a username, is passed over. So is a key
    // whose translation equals the English, since the page would show the same words either way.
    if (!text.isEmpty() && TranslationTable::catalogue().find(text) &&
        Localization::lookup(TranslationTable::catalogue(), text, locale) != text)
      left.append(text);
    // This follows the visual tree, not QObject ownership, so items that are shown here but owned
    // elsewhere are still reached.
    for (QQuickItem* child : item->childItems())
      visit(child);
  };
  visit(root);
  left.removeDuplicates();
  return left;
}

// Every text of the dashboard's home page, its menu and the settings page reads in each of the
// six other languages, and every lookup made on the way finds its translation.
TEST_F(SettingsPages, NoEnglishIsLeftOnTheDashboardOrTheSettingsPage) {
  createAccount(AnnEmail, true, "annie");
  openSettings(AnnEmail);
  // Static because the message handler is a plain function pointer: its lambda can capture
  // nothing, but it can use a static variable.
  static QStringList misses;
  // The failed lookups are reported as debug messages in this category, so it has to be enabled
  // for the handler to collect them.
  QLoggingCategory::setFilterRules(QStringLiteral("velorapay.i18n.debug=true"));
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext& c, const QString& m) {
        if (QLatin1String(c.category) == QLatin1String("velorapay.i18n"))
          misses.append(m);
      });
  for (const char* name : {"es_AR", "ar_AE", "ur_PK", "hi_IN", "pt_BR", "ru_RU"}) {
    const QLocale locale(QString::fromLatin1(name));
    const QString column = Localization::localeText(locale);
    // The locale is set directly, without the language dialog, so the pages already open must
    // translate themselves again.
    TranslationScope::instance().setLocale(locale);
    click("menuEntry:Settings");
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("settingsPage"); }, 5000)) << name;
    revealInSettings("closeAccount");
    // The walk starts at the dashboard page, not the settings page, so the menu beside it is
    // covered too.
    EXPECT_TRUE(englishLeft(item("dashboardPage"), column).isEmpty())
        << name << " settings: " << englishLeft(item("dashboardPage"), column).join(" | ").toStdString();
    click("menuEntry:Dashboard");
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("homePage"); }, 5000)) << name;
    QTest::qWait(200);
    EXPECT_TRUE(englishLeft(item("dashboardPage"), column).isEmpty())
        << name << " dashboard: " << englishLeft(item("dashboardPage"), column).join(" | ").toStdString();
  }
  qInstallMessageHandler(previous);
  QLoggingCategory::setFilterRules(QStringLiteral("velorapay.i18n.debug=false"));
  EXPECT_TRUE(misses.isEmpty()) << misses.join('\n').toStdString();
}

TEST_F(PushPages, ThePaymentReachesTheSignedInAccountAndNobodyOnceItLoggedOut) {
  createAccount(AnnEmail, true, "annie");
  devtest::Client bob = devtest::signUp(backend, "bob@example.com");
  openSettings(AnnEmail);
  // Copied now, because logging out replaces the stored token and the old one is needed for
  // comparison.
  const QString token = *preferences.value("fcmToken");
  // The backend session must hold the token before Bob pays, or the notification would have
  // nowhere to go.
  ASSERT_TRUE(QTest::qWaitFor([&] { return tokenOfTheSession() == token; }, 10000)) << "the home page sent the token";

  const std::string annAddress = depositAddress("LTC").toStdString();
  ASSERT_FALSE(annAddress.empty());
  // Run twice: once while Ann is signed in and once after she has logged out. The status of 1
  // shows both times that the payment itself went through, so a missing notification cannot be put
  // down to a failed send.
  const auto bobSends = [&] {
    return bob.post({{"sendCoins", {{"coin", "ltc"}, {"amount", "0.5"}, {"address", annAddress}}}}).body["status"];
  };
  ASSERT_EQ(bobSends(), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !centre.received.isEmpty(); }, 10000));
  EXPECT_EQ(centre.received[0].summary, "Payment received");
  EXPECT_TRUE(centre.received[0].body.contains("0.5 LTC")) << centre.received[0].body.toStdString();

  revealInSettings("logOut");
  click("logOut");
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("authPage"); }, 20000));
  // The token must be both present and different, since it may be empty for a while between the
  // old one and its replacement.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !push.token().isEmpty() && push.token() != token; }, 10000));
  EXPECT_EQ(preferences.value("fcmToken"), push.token()) << "the fresh token waits for the next account";
  EXPECT_EQ(backend.control("push", {{"email", AnnEmail}, {"title", "t"}, {"body", "b"}})["delivered"], 0);
  ASSERT_EQ(bobSends(), 1);
  // The absence of a message cannot be waited for, so a short pause gives a stray one time to
  // arrive before the count is checked.
  QTest::qWait(200);
  EXPECT_EQ(centre.received.size(), 1) << "nothing for the account that logged out";
}
} // namespace
