#pragma once

// The real pages in the real window, driven by object name on the offscreen platform, against
// an in-process development backend over trusted HTTPS; shared by the page tests of this folder.
// VELORAPAY_SNAPSHOT_DIR keeps a picture of each page on the way; VELORAPAY_SNAPSHOT_LOCALE
// ("ar_AE") and VELORAPAY_SNAPSHOT_SIZE ("1280x800") take them in another language or size, and
// VELORAPAY_SNAPSHOT_THEME=dark in the dark appearance, chosen as a person chooses it.

#include "client_backend.h"
#include "core/screen_scale.h"
#include "data/models/credentials_record.h"
#include "lang/localization.h"
#include "lang/translation_scope.h"
#include "shell/app_window_fixture.h"
#include "state/theme_cubit.h"
#include "utilities/toast_service.h"
#include "utilities/ui_services.h"

#include <QDateTime>
#include <QDir>
#include <QPointer>
#include <algorithm>
#include <functional>

namespace pagetest {

using devtest::Passcode;
using devtest::Password;
// A user the page tests sign up and send from.
constexpr auto AnnEmail = "ann@example.com";
// Another user, who pays Ann or signed in on the machine before her.
constexpr auto BobEmail = "bob@example.com";

class AccessPages : public AppWindowFixture {
protected:
  void SetUp() override {
    AppWindowFixture::SetUp();
    devtest::pointClientAt(backend);
    if (const QString locale = qEnvironmentVariable("VELORAPAY_SNAPSHOT_LOCALE"); !locale.isEmpty())
      TranslationScope::instance().setLocale(QLocale(locale));
    if (const QStringList size = qEnvironmentVariable("VELORAPAY_SNAPSHOT_SIZE").split('x'); size.size() == 2)
      view.resize(size[0].toInt(), size[1].toInt());
    if (qEnvironmentVariable("VELORAPAY_SNAPSHOT_THEME") == QLatin1String("dark"))
      app->blocProviders().themeCubit().onUpdateTheme(ThemeMode::Dark);
  }
  void TearDown() override {
    TranslationScope::instance().setLocale(QLocale("en_US"));
    AppWindowFixture::TearDown();
  }

  // Opens the window and waits for the start-page decision to show its page.
  void start(const QString& expectedPage) {
    open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown(expectedPage); }, 20000))
        << "shown: " << (shownPage() ? shownPage()->objectName().toStdString() : "none");
  }
  // The entry page, as a first start reaches it after the film.
  void startAtEntryPage() {
    open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("onboardPage") || pageShown("authPage"); }, 20000));
    if (!pageShown("authPage"))
      app->router()->replace(Route::auth());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("authPage"); }, 10000));
  }
  // Quits and starts again with what the client stored.
  void restart(const QString& expectedPage) {
    quit();
    makeApp();
    start(expectedPage);
  }
  void quit() {
    view.setSource({});
    app.reset();
  }
  // What the program makes at start, in its order.
  virtual void makeApp() {
    app = std::make_unique<MyApp>(&connectivity, std::make_unique<Repository>());
    view.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(app.get())}});
  }

  // Waits for a step page to be on show and still.
  QQuickItem* waitForStep(const QString& objectName) {
    QQuickItem* page = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
          page = item(objectName);
          return page && page->isVisible() && page->width() > 0 && page->parentItem() &&
                 page->parentItem()->x() == 0.0 && !UiServices::instance().busyShown();
        },
        20000);
    EXPECT_TRUE(shown) << objectName.toStdString();
    return shown ? page : nullptr;
  }
  void typeKeys(const QString& text) {
    for (const QChar character : text)
      QTest::keyClick(&view, character.toLatin1());
  }
  void typeDigits(const QString& fieldObjectName, const QString& digits) {
    QQuickItem* field = item(fieldObjectName);
    ASSERT_TRUE(field) << fieldObjectName.toStdString();
    QMetaObject::invokeMethod(field, "focusField");
    typeKeys(digits);
  }
  bool onRoute(const char* path) const { return app->router()->currentPath() == QLatin1String(path); }
  // With VELORAPAY_SNAPSHOT_CLEAN the picture waits for the toasts to go (pictures for the public).
  void snapshot(const char* name) {
    const QString dir = qEnvironmentVariable("VELORAPAY_SNAPSHOT_DIR");
    if (dir.isEmpty())
      return;
    QQuickItem* toasts = item("appToast") ? item("appToast")->parentItem() : nullptr;
    if (toasts && qEnvironmentVariableIsSet("VELORAPAY_SNAPSHOT_CLEAN")) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return !toasts->isVisible(); }, 10000)) << "the toast went";
    }
    view.grabWindow().save(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
  }
  QString mailedCode(const QString& email) const {
    return QString::fromStdString(backend.lastCode(email.toStdString()));
  }
  int mailCount() const { return static_cast<int>(backend.control("mailbox").size()); }

  // An account made straight through the facades, then forgotten by this machine: no
  // cookie and no credentials record are left, as on a fresh install.
  void createAccount(const QString& email, bool withPasscode, const QString& username = {}) {
    AuthenticationApi& auth = repository.authenticationApi();
    ASSERT_EQ(awaitTask(auth.emailAndPhoneRequestOTP(email)).status, 0.75);
    ASSERT_EQ(awaitTask(auth.validateEmailOTP(email, mailedCode(email))).status, 0.9);
    ASSERT_EQ(awaitTask(auth.registerAccount(Password)).status, 1.0);
    if (withPasscode || !username.isEmpty()) {
      ASSERT_EQ(awaitTask(auth.login(email, Password)).status, Number(1));
    }
    if (withPasscode) {
      ASSERT_EQ(awaitTask(auth.enableBiometrics(Passcode, std::nullopt)).status, Number(1));
    }
    if (!username.isEmpty()) {
      ASSERT_EQ(awaitTask(auth.addUsername(username)).status, Number(1));
    }
    store.values.clear();
  }
  // Keeps the contact list (as the client stores it) with the account, straight through the
  // facades, then forgets the session as createAccount does.
  void storeContacts(const QString& email, const QString& list) {
    ASSERT_EQ(awaitTask(repository.authenticationApi().login(email, Password)).status, Number(1));
    SourceMap contacts;
    contacts.append({QStringLiteral("type"), QStringLiteral("contacts")});
    contacts.append({QStringLiteral("name"), QStringLiteral("contacts")});
    contacts.append({QStringLiteral("value"), list});
    ASSERT_TRUE(awaitTask(repository.customersApi().addContact(contacts)).statusIs(1));
    store.values.clear();
  }
  // Turns on two-factor confirmation, so that every send asks for the passcode.
  void turnOnTwoFactor(const QString& email) {
    ASSERT_EQ(awaitTask(repository.authenticationApi().login(email, Password)).status, Number(1));
    ASSERT_TRUE(awaitTask(repository.customersApi().setTwoFactor(QStringLiteral("1"))).statusIs(1));
    store.values.clear();
  }
  void signInOnThePage(const QString& email, const QString& password = Password) {
    ASSERT_TRUE(waitForStep("loginPage"));
    type("loginEmail", email);
    type("loginPassword", password);
    click("signInButton");
  }
  // Signs up from the entry page through every step of the wizard, to the dashboard.
  void signUpOnThePages(const QString& email, const QString& username, const QString& password = Password,
                        const QString& passcode = Passcode) {
    click("signUpTab");
    ASSERT_TRUE(waitForStep("registerPage"));
    type("registerEmail", email);
    click("termsAccepted");
    click("registerContinue");
    ASSERT_TRUE(waitForStep("emailVerifyingPage"));
    typeDigits("emailCode", mailedCode(email));
    ASSERT_TRUE(waitForStep("createPasswordPage"));
    type("newPassword", password);
    type("confirmPassword", password);
    click("passwordContinue");
    ASSERT_TRUE(waitForStep("createPasscodePage"));
    typeDigits("wizardPasscode", passcode);
    ASSERT_TRUE(waitForStep("repeatPasscodePage"));
    typeDigits("wizardPasscode", passcode);
    ASSERT_TRUE(waitForStep("registerUsernamePage"));
    item("usernameField")->forceActiveFocus();
    typeKeys(username);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return item("usernameAvailability")->property("text").toString() != ""; }, 10000));
    click("claimUsernameButton");
    ASSERT_TRUE(waitForStep("signupSuccessPage"));
    click("signupDone");
    waitForRoute("/dashboard-route");
  }
  // Signs in from the entry page and opens a page of the side menu.
  void openFromMenu(const QString& email, const QString& entry, const QString& page) {
    startAtEntryPage();
    signInOnThePage(email);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("dashboardPage") && item("menuEntry:" + entry); }, 20000));
    click("menuEntry:" + entry);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(page); }, 5000));
  }
  void openSettings(const QString& email) { openFromMenu(email, "Settings", "settingsPage"); }
  // Scrolls the settings page until the item is in the middle of its view.
  void revealInSettings(const QString& objectName) {
    QQuickItem* target = item(objectName);
    QQuickItem* scroll = item("settingsScroll");
    ASSERT_TRUE(target && scroll) << objectName.toStdString();
    const QPointF inContent = target->mapToItem(scroll->property("contentItem").value<QQuickItem*>(), QPointF());
    const qreal most = std::max(0.0, scroll->property("contentHeight").toReal() - scroll->height());
    scroll->setProperty("contentY", std::clamp(inContent.y() - scroll->height() / 2, 0.0, most));
    QTest::qWait(50);
  }
  // Home's Send, the picker's row, then the recipient and the amount on the chosen page.
  void fillSend(const char* coin, bool internal, const QString& recipient, const QString& amount) {
    click("homeSend");
    fillSendFromPicker(coin, internal, recipient, amount);
  }
  // The same from the send picker already open.
  void fillSendFromPicker(const char* coin, bool internal, const QString& recipient, const QString& amount) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("pickerRow:") + coin); }, 5000));
    click(QStringLiteral("pickerRow:") + coin);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("sendRecipient") && !item("selectCurrencyDialog"); }, 5000));
    if (internal)
      click("internalTab");
    type("sendRecipient", recipient);
    type("sendAmount", amount);
  }
  // Continue opens the summary once the quote for what was typed has come.
  void continueToSummary() {
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          if (!item("sendSummary"))
            click("sendContinue");
          return item("sendSummary") != nullptr;
        },
        10000));
    snapshot("send-summary");
  }
  void waitForRoute(const char* path) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return onRoute(path); }, 20000)) << app->router()->currentPath().toStdString();
  }

  devtest::Server backend{devtest::clientBackendOptions()};
};

} // namespace pagetest
