// The privacy and security group of the settings page through the real pages against the
// development backend: the two-factor switch, the passcode change and the password change, each
// proven by what the next unlock or sign-in accepts.

#include "access_pages_fixture.h"

#include "presentation/screens/create_password/new_password_form.h"
#include "state/session_cubit.h"
#include "state/user_session.h"

#include <algorithm>

namespace {

using pagetest::AnnEmail;
// Six digits, the length that eraseAndType clears.
const QString NewPasscode = QStringLiteral("246810");
const QString NewPassword = QStringLiteral("Fresh&Pass99");

// Drives the settings page as a user would, by object names, clicks and keys. Steps are separated
// by waits on the items themselves, because pages and dialogs come and go with the backend's
// answers.
class PrivacySettingsPages : public pagetest::AccessPages {
protected:
  void annOnTheSettingsPage() {
    createAccount(AnnEmail, true, "annie");
    startAtEntryPage();
    signInOnThePage(AnnEmail);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("dashboardPage"); }, 20000));
    click("menuEntry:Settings");
    // The dashboard's menu opens the page, but the group and its switch may appear later. Tests
    // that click at once need both.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("privacySecurityGroup") && item("twoFaSwitch"); }, 10000));
  }
  // An item scrolled out of view can't take a click, so it is brought into view first.
  void clickInSettings(const QString& objectName) {
    revealInSettings(objectName);
    click(objectName);
  }
  // Six backspaces empty a full passcode. Use this where a refused entry leaves its digits in the
  // cells.
  void eraseAndType(const QString& fieldObjectName, const QString& digits) {
    QQuickItem* field = item(fieldObjectName);
    ASSERT_TRUE(field);
    QMetaObject::invokeMethod(field, "focusField");
    for (int i = 0; i < 6; ++i)
      QTest::keyClick(&view, Qt::Key_Backspace);
    typeKeys(digits);
  }
  void retypeField(const QString& fieldObjectName, const QString& text) {
    auto* input = item(fieldObjectName)->property("field").value<QQuickItem*>();
    input->forceActiveFocus();
    // Selects the old text so that the first key typed replaces it.
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    typeKeys(text);
  }
  QString twoFactorOnTheBackend() {
    const Session session = awaitTask(repository.customersApi().getAppStatus()).session;
    return session.details && session.details->twofaAuth ? session.details->twofaAuth->value.value_or("") : "(absent)";
  }
  // The value alone is not enough: the switch must also be enabled, or the next click on it would
  // be lost.
  bool switchSettled(bool on) {
    QQuickItem* toggle = item("twoFaSwitch");
    return toggle->property("checked").toBool() == on && toggle->isEnabled();
  }
};

TEST_F(PrivacySettingsPages, TheNewPasscodeUnlocksOnceTheSessionExpired) {
  annOnTheSettingsPage();
  // A new account holds no two-factor value: the group has the backend write "0".
  ASSERT_TRUE(QTest::qWaitFor([&] { return switchSettled(false); }, 10000));
  revealInSettings("privacySecurityGroup");
  snapshot("settings-privacy");

  // Two-factor on at once; off only with the passcode.
  clickInSettings("twoFaSwitch");
  ASSERT_TRUE(QTest::qWaitFor([&] { return switchSettled(true); }, 10000));
  // Turning it off only opens the passcode check. The switch settles to off after the right
  // passcode is typed.
  clickInSettings("twoFaSwitch");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("passcodeCheck"); }, 5000));
  snapshot("settings-twofa-off-passcode");
  typeDigits("passcodeCheckCells", pagetest::Passcode);
  ASSERT_TRUE(QTest::qWaitFor([&] { return switchSettled(false); }, 10000));
  EXPECT_FALSE(item("passcodeCheck"));

  clickInSettings("changePasscodeCard");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("passcodeCheck"); }, 5000));
  typeDigits("passcodeCheckCells", "111111");
  // The error is shown and hidden through its opacity, so the item exists all the time and its
  // presence proves nothing.
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("passcodeCheckError")->opacity() == 1; }, 3000));
  snapshot("settings-current-passcode-wrong");
  // The next digits are typed only after the error has gone.
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("passcodeCheckError")->opacity() == 0; }, 3000));
  typeDigits("passcodeCheckCells", pagetest::Passcode);
  // Waits for the new step to appear and the old one to go, so that the digits can't land in the
  // step being left.
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("newPasscode") && !item("passcodeCheck"); }, 5000));
  snapshot("settings-new-passcode");
  typeDigits("newPasscodeCells", NewPasscode);
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("confirmNewPasscode") && !item("newPasscode"); }, 5000));
  // Differs from the new passcode in the last digit only, so the whole entry has to be compared.
  typeDigits("confirmNewPasscodeCells", "246811");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("confirmNewPasscodeError")->opacity() == 1; }, 3000));
  snapshot("settings-confirm-passcode-mismatch");
  // Unlike the current-passcode step, this one is emptied by hand before the digits are typed
  // again.
  eraseAndType("confirmNewPasscodeCells", NewPasscode);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !item("confirmNewPasscode"); }, 10000));
  // The stored credentials must follow the change, or the next start would unlock against the old
  // passcode.
  const auto record = CredentialsRecord::fromStoredForm(store.values.value("credentials"));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->value, NewPasscode);
  EXPECT_EQ(record->biometricsType, "passcode");

  // At least one session must have ended, otherwise the unlock below would not show that the new
  // passcode works without a live one.
  ASSERT_GE(backend.control("expire-sessions", {{"email", AnnEmail}})["expired"].get<int>(), 1);
  restart("userValidationPage");
  typeDigits("unlockPasscode", pagetest::Passcode);
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("incorrectPasscode")->opacity() == 1.0; }, 3000)) << "the old one";
  // Lets the error for the old passcode disappear before the new one is entered.
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("incorrectPasscode")->opacity() == 0.0; }, 3000));
  typeDigits("unlockPasscode", NewPasscode);
  waitForRoute("/dashboard-route");
}

TEST_F(PrivacySettingsPages, TheNewPasswordSignsIn) {
  annOnTheSettingsPage();
  clickInSettings("changePasswordCard");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("passcodeCheck"); }, 5000));
  snapshot("settings-password-passcode");
  typeDigits("passcodeCheckCells", pagetest::Passcode);
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("changePassword") && !item("passcodeCheck"); }, 5000));
  snapshot("settings-change-password");
  type("changeNewPassword", "Freshpass");
  type("changeConfirmPassword", "Freshpass");
  click("changePasswordContinue");
  auto* form = item("changePassword")->property("form").value<NewPasswordForm*>();
  ASSERT_TRUE(form);
  // "Freshpass" has no digit and no symbol. Two marks read "true" and the other two show their own
  // index, 1 and 3.
  EXPECT_EQ(form->ruleMarks(), QStringList({"true", "1", "true", "3"}));
  EXPECT_TRUE(form->mismatch());
  snapshot("settings-change-password-rules");
  retypeField("changeNewPassword", NewPassword);
  retypeField("changeConfirmPassword", NewPassword);
  click("changePasswordContinue");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !item("changePassword"); }, 10000));

  // Signed out of this machine, the new password signs in and the old one no longer does.
  EXPECT_NE(awaitTask(repository.authenticationApi().login(AnnEmail, pagetest::Password)).status, Number(1));
  // Forgets the saved credentials, so the next start offers the sign-in page and not the unlock
  // page.
  store.values.clear();
  // The pages hold the application object, so they are unloaded before it is destroyed.
  view.setSource({});
  app.reset();
  app = std::make_unique<MyApp>(&connectivity, std::make_unique<Repository>());
  // A QQuickView applies initial properties when it loads its source, so they are set before
  // startAtEntryPage loads the pages.
  view.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(app.get())}});
  startAtEntryPage();
  signInOnThePage(AnnEmail, NewPassword);
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("dashboardPage"); }, 20000));
}

TEST_F(PrivacySettingsPages, WithoutAPasscodeChangePasswordSetsOneFirst) {
  annOnTheSettingsPage();
  // A session that carries no passcode (as after a password reset, which skips the unlock).
  SessionCubit& sessionCubit = app->blocProviders().sessionCubit();
  // Works on a copy and publishes it below, so the settings page learns of the missing passcode as
  // it would of any session change.
  Session withoutPasscode = sessionCubit.session();
  ASSERT_TRUE(withoutPasscode.details);
  withoutPasscode.details->passcode.reset();
  app->sessions().current()->publish(std::move(withoutPasscode));
  clickInSettings("changePasswordCard");
  // With no passcode to check, the card opens the step that sets one. The password form follows
  // only after that.
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("passcodeUpdate"); }, 5000));
  snapshot("settings-first-passcode");
  typeDigits("passcodeUpdateCells", NewPasscode);
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("changePassword") && !item("passcodeUpdate"); }, 10000));
  // The new passcode has to reach both the live session and the stored record, which is read next.
  EXPECT_EQ(app->blocProviders().sessionCubit().session().passcode(), NewPasscode);
  const auto record = CredentialsRecord::fromStoredForm(store.values.value("credentials"));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->value, NewPasscode);
  click("changePasswordCancel");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !item("changePassword"); }, 5000));
}

} // namespace
