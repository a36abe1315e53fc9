// The getting-in pages end to end: the real QML pages in the real window, driven by object
// name on the offscreen platform, against an in-process development backend over trusted
// HTTPS. Set VELORAPAY_SNAPSHOT_DIR to keep a picture of each page on the way, and
// VELORAPAY_SNAPSHOT_LOCALE ("ar_AE") and VELORAPAY_SNAPSHOT_SIZE ("1280x800") to take
// them in another language or window size (tools/screenshots.sh --access).

#include "access_pages_fixture.h"
#include "presentation/components/balance_privacy.h"

#include <QAccessible>
#include <QAccessibleInterface>

namespace {

// What a screen reader reads for the item.
QString spokenName(QQuickItem* item) {
  QAccessibleInterface* accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

using pagetest::AccessPages;
using pagetest::Password;
using pagetest::Passcode;

using devtest::anotherCode;

TEST_F(AccessPages, SignUpWithTheMailedCodeEndsOnTheDashboard) {
  const QString email = QStringLiteral("new.user@gmail.com");
  startAtEntryPage();
  click("signUpTab");
  ASSERT_TRUE(waitForStep("registerPage"));
  snapshot("register-email");
  // "@" offers the domains; a click on one completes the address.
  type("registerEmail", "new.user@");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("emailSuggestions")->isVisible(); }, 2000));
  snapshot("register-suggestions");
  click("emailSuggestion0");
  EXPECT_EQ(item("registerEmail")->property("text").toString(), email);
  EXPECT_FALSE(item("emailSuggestions")->isVisible());
  click("termsAccepted");
  click("registerContinue");

  QQuickItem* codePage = waitForStep("emailVerifyingPage");
  ASSERT_TRUE(codePage);
  snapshot("register-code");
  EXPECT_TRUE(item("codeSentTo")->property("text").toString().contains(email));
  EXPECT_EQ(item("resendCountdown")->property("text").toString(), i18n("Resend code in") + " 05:00");

  // A wrong code turns the boxes red and stays.
  const QString firstCode = mailedCode(email);
  typeDigits("emailCode", anotherCode(firstCode));
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("emailCode")->property("hasError").toBool(); }, 10000));
  snapshot("register-code-wrong");

  // Once the wait is over, one click mails one new code.
  auto* steps = codePage->property("steps").value<QObject*>();
  const int mailsBefore = mailCount();
  steps->setProperty("emailEndTime", QDateTime::currentMSecsSinceEpoch() - 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("resendCode") && item("resendCode")->isVisible(); }, 3000));
  click("resendCode");
  ASSERT_TRUE(QTest::qWaitFor([&] { return mailCount() == mailsBefore + 1; }, 10000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !UiServices::instance().busyShown(); }, 10000));

  click("emailCode");
  EXPECT_FALSE(item("emailCode")->property("hasError").toBool()) << "a click clears the error look";
  for (int i = 0; i < 6; ++i)
    QTest::keyClick(&view, Qt::Key_Backspace);
  typeKeys(mailedCode(email));

  ASSERT_TRUE(waitForStep("createPasswordPage"));
  type("newPassword", "Secret123");
  type("confirmPassword", "Secret123");
  click("passwordContinue");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !UiServices::instance().busyShown(); }, 2000));
  EXPECT_TRUE(item("createPasswordPage")) << "a password without a special character is refused";
  snapshot("register-password-refused");
  QQuickItem* password = item("newPassword")->property("field").value<QQuickItem*>();
  password->setProperty("text", QString());
  type("newPassword", Password);
  QQuickItem* confirm = item("confirmPassword")->property("field").value<QQuickItem*>();
  confirm->setProperty("text", QString());
  type("confirmPassword", Password);
  click("passwordContinue");

  ASSERT_TRUE(waitForStep("createPasscodePage"));
  snapshot("register-passcode");
  typeDigits("wizardPasscode", Passcode);
  ASSERT_TRUE(waitForStep("repeatPasscodePage"));
  typeDigits("wizardPasscode", "123450");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("passcodeError")->isVisible(); }, 2000));
  snapshot("register-passcode-mismatch");
  QTest::keyClick(&view, Qt::Key_Backspace);
  typeKeys("6");

  ASSERT_TRUE(waitForStep("registerUsernamePage"));
  item("usernameField")->forceActiveFocus();
  typeKeys("newuser");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("usernameAvailability")->property("text").toString() != ""; }, 10000));
  snapshot("register-username");
  click("claimUsernameButton");

  ASSERT_TRUE(waitForStep("signupSuccessPage"));
  snapshot("register-success");
  click("signupDone");
  ASSERT_TRUE(QTest::qWaitFor([&] { return onRoute("/dashboard-route"); }, 10000));

  const auto record = CredentialsRecord::fromStoredForm(store.values.value("credentials"));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->value, Passcode) << "the passcode typed on the first passcode page";
}

TEST_F(AccessPages, SignInToAnAccountWithoutPasscodeOrUsernameAsksForBoth) {
  createAccount("bare@example.com", false);
  startAtEntryPage();
  signInOnThePage("bare@example.com");
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("userForgetPasscodePage"); }, 20000));
  snapshot("create-passcode");
  typeDigits("createPasscode", Passcode);
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("userForgetUsermamePage"); }, 20000));
  item("usernameField")->forceActiveFocus();
  typeKeys("barename");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("usernameAvailability")->property("text").toString() != ""; }, 10000));
  snapshot("create-username");
  click("claimUsernameButton");
  waitForRoute("/dashboard-route");
  const auto record = CredentialsRecord::fromStoredForm(store.values.value("credentials"));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->value, Passcode);
}

TEST_F(AccessPages, AfterSignInTheNextStartUnlocksWithThePasscodeEvenWhenTheSessionExpired) {
  createAccount("ann@example.com", true, "annie");
  startAtEntryPage();
  signInOnThePage("ann@example.com");
  waitForRoute("/dashboard-route");

  ASSERT_GE(backend.control("expire-sessions", {{"email", "ann@example.com"}})["expired"].get<int>(), 1);
  restart("userValidationPage");
  snapshot("unlock");
  typeDigits("unlockPasscode", "111111");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("incorrectPasscode")->opacity() == 1.0; }, 3000));
  snapshot("unlock-wrong");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("incorrectPasscode")->opacity() == 0.0; }, 3000));
  typeDigits("unlockPasscode", Passcode);
  waitForRoute("/dashboard-route");

  // A live session asks for the passcode too; "Log Out" forgets this machine's records.
  restart("userValidationPage");
  click("unlockLogOut");
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("onboardPage") || pageShown("authPage"); }, 20000));
  EXPECT_TRUE(store.values.value("credentials").isEmpty());
}

TEST_F(AccessPages, SigningInToAClosedAccountOffersItsRecovery) {
  createAccount("gone@example.com", true, "gone");
  ASSERT_EQ(awaitTask(repository.authenticationApi().login("gone@example.com", Password)).status, Number(1));
  ASSERT_EQ(awaitTask(repository.customersApi().deleteAccount(Password)).status, 1);
  store.values.clear();
  startAtEntryPage();
  signInOnThePage("gone@example.com");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("recoverLogIn") && item("recoverLogIn")->isVisible(); }, 20000));
  snapshot("recover-account");
  click("recoverLogIn");
  waitForRoute("/dashboard-route");
  const MainAppResponse again = awaitTask(repository.authenticationApi().login("gone@example.com", Password));
  EXPECT_NE(again.session.accountStatus.value_or(QString()).toLower(), "deleted");
}

TEST_F(AccessPages, AForgottenPasswordIsResetWithTheMailedCode) {
  createAccount("forgot@example.com", true, "forgot");
  startAtEntryPage();
  ASSERT_TRUE(waitForStep("loginPage"));
  click("forgotPassword");
  ASSERT_TRUE(waitForStep("resetPasswordPage"));
  type("resetEmail", "forgot@example");
  click("resetContinue");
  EXPECT_EQ(item("resetEmail")->property("errorText").toString(), i18n("Invalid Email Address"));
  snapshot("reset-email-invalid");
  type("resetEmail", ".com");
  click("resetContinue");

  ASSERT_TRUE(waitForStep("emailVerifyingPage"));
  typeDigits("emailCode", mailedCode("forgot@example.com"));
  ASSERT_TRUE(waitForStep("forgetPasswordPage"));
  snapshot("reset-new-password");
  const QString newPassword = QStringLiteral("Fresh#456");
  type("newPassword", newPassword);
  type("confirmPassword", newPassword);
  click("passwordContinue");
  waitForRoute("/dashboard-route");

  EXPECT_EQ(awaitTask(repository.authenticationApi().login("forgot@example.com", newPassword)).status, Number(1));
  EXPECT_EQ(awaitTask(repository.authenticationApi().login("forgot@example.com", Password)).status, Number(0));
}

} // namespace

namespace {
// A new wallet's five currencies in the home table; a refresh reads them again and says when.
TEST_F(AccessPages, SignedInTheDashboardShowsTheWalletAndRefreshes) {
  createAccount("home@example.com", true, "homer");
  startAtEntryPage();
  signInOnThePage("home@example.com");
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("dashboardPage") && item("currencyRows"); }, 20000));
  const char* const coins[] = {"BTC", "ETH", "LTC", "USDT", "USDC"};
  for (const char* coin : coins)
    EXPECT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("currencyRow:") + coin); }, 5000)) << coin;
  EXPECT_TRUE(item("homeTotal")->property("text").toString().startsWith("$"));
  // The coin pictures come from the backend over its self-signed TLS, every row's.
  for (const char* coin : coins)
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return item(QStringLiteral("coinIcon:") + coin)->property("status").toInt() == 1; }, 20000))
        << coin;
  EXPECT_EQ(item("avatarLetter")->property("text").toString(), "h");
  snapshot("dashboard-home");

  // A refresh keeps the table's rows and their pictures; it does not make them again.
  const QPointer<QQuickItem> bitcoin = item("coinIcon:BTC");
  click("homeRefresh");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return item("homeUpdated")->property("text").toString().startsWith(i18n("Updated")); }, 10000));
  EXPECT_TRUE(onRoute("/dashboard-route"));
  EXPECT_EQ(item("coinIcon:BTC"), bitcoin.data());

  // Ctrl+H hides every amount and shows them again.
  view.requestActivate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  const QString total = item("homeTotal")->property("text").toString();
  QTest::keyClick(&view, Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(item("homeTotal")->property("text").toString(), QStringLiteral("••••"));
  // A screen reader hears that they are hidden, not the mask's dots, in the rows too.
  EXPECT_EQ(spokenName(item("homeTotal")), i18n("Amount hidden"));
  const QString bitcoinRow = spokenName(item("currencyRow:BTC"));
  EXPECT_TRUE(bitcoinRow.startsWith("Bitcoin, BTC, $")) << bitcoinRow.toStdString();
  EXPECT_EQ(bitcoinRow.count(i18n("Amount hidden")), 3) << bitcoinRow.toStdString();
  EXPECT_FALSE(bitcoinRow.contains(QStringLiteral("••••"))) << bitcoinRow.toStdString();
  snapshot("dashboard-home-hidden");
  click("hideBalances");
  EXPECT_EQ(spokenName(item("homeTotal")), total);
  EXPECT_FALSE(spokenName(item("currencyRow:BTC")).contains(i18n("Amount hidden")));
  EXPECT_EQ(item("homeTotal")->property("text").toString(), total);

  // A row opens the currency's details; closing them clears the selection.
  click("currencyRow:LTC");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("currencyDetailsDialog"); }, 5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return item("currencyDetailsDialog")->property("c").toMap().value("coin") == "LTC"; },
                              5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !UiServices::instance().busyShown(); }, 10000)); // its history loaded
  click("currencyDetailsClose");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !item("currencyDetailsDialog"); }, 5000));

  // The avatar opens the profile dialog.
  click("headerAvatar");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("personalInformationDialog"); }, 5000));
  click("personalInformationClose");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !item("personalInformationDialog"); }, 5000));

  // Send opens the currency picker over the page; its search narrows the rows.
  click("homeSend");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("selectCurrencyDialog"); }, 5000));
  item("currencySearch")->forceActiveFocus();
  typeKeys("eth");
  // Ethereum, and Tether, whose name holds "eth" too.
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("pickerRows")->property("count").toInt() == 2; }, 5000));
  EXPECT_TRUE(item("pickerRow:ETH"));
  EXPECT_TRUE(item("pickerRow:USDT"));

  // A toast raised while a dialog is open is drawn above the dialog and its barrier.
  fToast().toast(QStringLiteral("Above the dialog"), ToastService::Error);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return fToast().message() == "Above the dialog" && fToast().phase() == ToastService::Phase::Shown; },
      15000));
  QTest::qWait(100);
  QQuickItem* toast = item("appToast");
  const QPointF corner = toast->mapToScene(QPointF(4, toast->height() / 2));
  const QColor drawn = view.grabWindow().pixelColor((corner * view.devicePixelRatio()).toPoint());
  EXPECT_EQ(drawn.rgb(), ToastService::backgroundFor(ToastService::Error).rgb()) << drawn.name().toStdString();
  snapshot("dashboard-picker");

  click("pickerRow:ETH");
  // The picker gives way to the send dialog; the click that chose opens nothing beneath.
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("sendDialog") && !item("selectCurrencyDialog"); }, 5000));
  QTest::qWait(100);
  EXPECT_FALSE(item("currencyDetailsDialog"));
  // Opened for a send: the Send tab and the External page, ready for an address.
  EXPECT_EQ(item("sendTabs")->property("currentIndex").toInt(), 0);
  EXPECT_EQ(item("sendKind")->property("currentIndex").toInt(), 0);
  EXPECT_TRUE(item("sendRecipient")->isVisible());
  snapshot("send-form");
  click("sendCancel");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !item("sendDialog"); }, 5000));

  // The menu switches pages.
  click("menuEntry:Market");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("marketPage"); }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !UiServices::instance().busyShown(); }, 10000)); // the market list loaded
  EXPECT_FALSE(item("homePage"));
  click("menuEntry:Community");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("communityPage"); }, 5000));
  snapshot("dashboard-community");

  // On a narrow window the menu is a drawer: the header's button opens it, and an entry
  // switches the page and closes it.
  view.resize(900, 700);
  ScreenScale::instance().setSize({900, 700}); // the program's window tracks this itself
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("dashboardMenuButton")->isVisible(); }, 5000));
  settle();
  click("dashboardMenuButton");
  QQuickItem* drawer = item("drawerMenu");
  ASSERT_TRUE(drawer);
  ASSERT_TRUE(QTest::qWaitFor([&] { return drawer->isVisible() && drawer->opacity() == 1.0; }, 5000));
  // The drawer slides in from the left edge; an entry clicked on the way may be missed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return drawer->mapToScene(QPointF(0, 0)).x() == 0; }, 5000));
  snapshot("dashboard-drawer");
  QQuickItem* news = findInTree(drawer, QStringLiteral("menuEntry:News"));
  ASSERT_TRUE(news);
  QTest::mouseClick(&view, Qt::LeftButton, {},
                    news->mapToScene(QPointF(news->width() / 2, news->height() / 2)).toPoint());
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("newsPage") && !drawer->isVisible(); }, 5000));
  // The busy veil over the loading news takes the clicks until the articles are in.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !UiServices::instance().busyShown(); }, 10000));
  view.resize(1400, 900);
  ScreenScale::instance().setSize({ScreenScale::designWidth, ScreenScale::designHeight});

  // Leaving the dashboard closes its dialogs.
  click("menuEntry:Dashboard");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("homeReceive"); }, 5000));
  click("homeReceive");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("selectCurrencyDialog"); }, 5000));
  QPointer<QQuickItem> picker = item("selectCurrencyDialog");
  app->router()->resetTo(Route::auth());
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("authPage"); }, 5000));
  QTest::qWait(50);
  EXPECT_FALSE(picker);
}

// The keys declared once for the whole application: Ctrl+1 to Ctrl+6 switch the side menu's
// pages, Ctrl+H hides the amounts, and F1 or Help's second item lists every shortcut.
TEST_F(AccessPages, KeyboardShortcutsSwitchPagesAndAreListedFromHelp) {
  createAccount("keys@example.com", true, "keyser");
  startAtEntryPage();
  signInOnThePage("keys@example.com");
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("dashboardPage") && item("homePage"); }, 20000));

  const std::vector<std::pair<Qt::Key, const char*>> pages{
      {Qt::Key_3, "Contacts"}, {Qt::Key_4, "Market"}, {Qt::Key_1, "Dashboard"}, {Qt::Key_2, "Transactions"}, {Qt::Key_6, "News"}, {Qt::Key_1, "Dashboard"}};
  for (const auto& [key, title] : pages) {
    QTest::keyClick(&view, key, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return item(QStringLiteral("menuEntry:") + title)->property("highlighted").toBool(); }, 5000))
        << title;
    // While a page loads, the busy overlay holds every key but its own.
    ASSERT_TRUE(QTest::qWaitFor([] { return !UiServices::instance().busyShown(); }, 10000)) << title;
  }
  const bool hidden = BalancePrivacy::instance().hidden();
  QTest::keyClick(&view, Qt::Key_H, Qt::ControlModifier);
  EXPECT_NE(BalancePrivacy::instance().hidden(), hidden);
  BalancePrivacy::instance().setHidden(false);

  QTest::keyClick(&view, Qt::Key_F1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("keyboardShortcutsDialog"); }, 5000));
  snapshot("keyboard-shortcuts");
  EXPECT_TRUE(item(QStringLiteral("shortcutRow:") + QKeySequence("Ctrl+3").toString(QKeySequence::NativeText)));
  EXPECT_TRUE(item(QStringLiteral("shortcutRow:") + QKeySequence("F5").toString(QKeySequence::NativeText) + ", " +
                   QKeySequence("Ctrl+R").toString(QKeySequence::NativeText)));
  QTest::keyClick(&view, Qt::Key_2, Qt::ControlModifier);
  QTest::qWait(100);
  EXPECT_TRUE(item("menuEntry:Dashboard")->property("highlighted").toBool()) << "no page switch under a dialog";
  click("settingsDialogCancel");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !item("keyboardShortcutsDialog"); }, 5000));

  click("menuEntry:Help & Support");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("keyboardShortcutsItem") && item("keyboardShortcutsItem")->isVisible(); }, 5000));
  click("keyboardShortcutsItem");
  EXPECT_TRUE(QTest::qWaitFor([&] { return item("keyboardShortcutsDialog"); }, 5000));
}
} // namespace
