// The privacy and security group's view models against a scripted backend: the two-factor
// switch, the passcode change with the credentials record it stores, and the password change.

#include "api/api_test_fixture.h"
#include "data/models/credentials_record.h"
#include "presentation/screens/settings/change_password_view_model.h"
#include "presentation/screens/settings/passcode_view_model.h"
#include "presentation/screens/settings/privacy_view_model.h"
#include "presentation/screens/user_forget_passcode/update_biometrics_view_model.h"
#include "state/user_session.h"
#include "support/toast_recorder.h"
#include "utilities/ui_services.h"

#include <QRegularExpression>
#include <QSignalSpy>

namespace {

// Sent with HTTP 200 like the other replies, so status 0 is what makes it a refusal. The password
// change shows this msg to the user, while the passcode change shows a fixed text of its own.
const QByteArray Refused = R"({"status":0,"msg":"Refused for test"})";

// The parameters come in the opposite order to the placeholders: %1 is the passcode and %2 the
// two-factor value. An empty passcode is still written, as an empty value, whereas sessionWith
// leaves it out.
QByteArray sessionReply(const char* twofa, const char* passcode = "123456") {
  return QStringLiteral(R"({"status":1,"session":{"profile":"Centralized","details":{"passcode":{"value":"%1"},)"
                        R"("twofa_auth":{"value":"%2"}}}})")
      .arg(QLatin1String(passcode), QLatin1String(twofa))
      .toUtf8();
}

// A session with the given passcode (none when empty) and two-factor value (absent when null).
Session sessionWith(const QString& passcode, const char* twofa) {
  Session session;
  // Details are created even when both values are left out, so a test of an absent value does not
  // become a test of absent details.
  session.details = SessionDetails{};
  if (!passcode.isEmpty())
    session.details->passcode = ParametersModel{std::nullopt, passcode};
  if (twofa)
    session.details->twofaAuth = ParametersModel{std::nullopt, QString::fromLatin1(twofa)};
  return session;
}

class PrivacySettings : public ApiFixture {
protected:
  // Installs a handler that works out each reply from the request it answers, which lets a test
  // echo what was asked. A delay keeps the request in flight while the test goes on acting.
  void answer(std::function<QByteArray(const RecordedRequest&)> body, int delayMs = 0) {
    // The function is moved into the handler because the handler runs after answer has returned.
    server.setHandler([body = std::move(body), delayMs](const RecordedRequest& request) {
      ScriptedReply reply = ScriptedReply::json(200, body(request));
      reply.delayMs = delayMs;
      return reply;
    });
  }
  // The value of each updateSetting the backend was sent, in order.
  QStringList sentValues(const char* name) const {
    // Requests that do not mention the name are skipped, so the length of the list is also the
    // number of times the setting was sent.
    QStringList values;
    for (const RecordedRequest& request : server.requests()) {
      if (!request.body.contains(name))
        continue;
      // Takes the first quoted value made of digits. The raw string needs its own delimiter
      // because the pattern contains a bracket followed by a quote, which would end a plain one. A
      // value that does not match becomes "?", so it shows up as a wrong entry instead of
      // disappearing.
      const QRegularExpressionMatch m =
          QRegularExpression(QStringLiteral(R"re("value":"(\d*)")re")).match(QString::fromUtf8(request.body));
      values << (m.hasMatch() ? m.captured(1) : QStringLiteral("?"));
    }
    return values;
  }
  ToastRecorder recorder;
};

// ---- Two-factor switch ----

struct FirstShownCase {
  const char* name;
  const char* held;  // the session's value; nullptr: absent
  QStringList sent;  // what the group sends when first shown
  const char* shown; // the switch afterwards
};

class TwoFactorFirstShown : public PrivacySettings, public ::testing::WithParamInterface<FirstShownCase> {};

TEST_P(TwoFactorFirstShown, TakesTheSessionsValueOrHasTheBackendWriteZero) {
  sessions.current()->publish(sessionWith("123456", GetParam().held));
  answer([](const RecordedRequest&) { return sessionReply("0"); });
  PrivacyViewModel viewModel(repository, sessionCubit, *sessions.current());
  viewModel.start();
  // When the session already holds a value, nothing is sent and this passes at once; in the absent
  // case it waits for the write of "0" to finish.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !viewModel.changing(); }, 10000));
  EXPECT_EQ(sentValues("twofa_auth"), GetParam().sent);
  EXPECT_EQ(viewModel.twoFaSwitch(), GetParam().shown);
  if (!GetParam().sent.isEmpty()) {
    EXPECT_TRUE(lastRequest().body.contains("privacy"));
    // The session started without this value, so "0" can only have come from the reply.
    EXPECT_EQ(sessionCubit.session().details->twofaAuth->value, "0") << "the reply's session is published";
  }
}

// Only an absent value is written. An unknown one such as "yes" is left alone on the backend, and
// the switch reports the text "null" instead of passing for off.
INSTANTIATE_TEST_SUITE_P(Values, TwoFactorFirstShown,
                         ::testing::Values(FirstShownCase{"Absent", nullptr, {"0"}, "0"},
                                           FirstShownCase{"On", "1", {}, "1"}, FirstShownCase{"Off", "0", {}, "0"},
                                           FirstShownCase{"Unknown", "yes", {}, "null"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ToggleCase {
  const char* name;
  const char* held;
  int asked;
  // Without a reply the test answers with Refused, and the session is also compared with the one
  // held before.
  std::optional<QByteArray> reply; // nullopt: the backend refuses
  const char* shown;
};

class TwoFactorToggle : public PrivacySettings, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(TwoFactorToggle, TheSwitchShowsWhatTheBackendConfirmed) {
  // No passcode is given, because a session that has one makes turning off wait for checkPasscode,
  // and the off cases would then send nothing.
  sessions.current()->publish(sessionWith({}, GetParam().held));
  // A copy, so that it keeps the old contents whatever is published later.
  const Session before = sessionCubit.session();
  const QByteArray reply = GetParam().reply.value_or(Refused);
  answer([reply](const RecordedRequest&) { return reply; });
  PrivacyViewModel viewModel(repository, sessionCubit, *sessions.current());
  viewModel.start();
  viewModel.enableDisable2FaAuth(GetParam().asked);
  // Changing is set before the call returns. Without that, the wait below could pass before the
  // request had been answered.
  EXPECT_TRUE(viewModel.changing());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !viewModel.changing(); }, 10000));
  // The session holds a value, so start sends nothing and the one request is the toggle.
  EXPECT_EQ(server.requests().size(), 1);
  EXPECT_EQ(viewModel.twoFaSwitch(), GetParam().shown);
  if (!GetParam().reply) {
    EXPECT_EQ(sessionCubit.session(), before) << "a refusal changes nothing";
  }
}

// The refused cases end on the held value: with "0" held and 1 asked, the switch reads "0" again.
INSTANTIATE_TEST_SUITE_P(Answers, TwoFactorToggle,
                         ::testing::Values(ToggleCase{"OnConfirmed", "0", 1, sessionReply("1", ""), "1"},
                                           ToggleCase{"OnRefused", "0", 1, std::nullopt, "0"},
                                           ToggleCase{"OffWithoutPasscodeConfirmed", "1", 0, sessionReply("0", ""),
                                                      "0"},
                                           ToggleCase{"OffRefused", "1", 0, std::nullopt, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrivacySettings, ATogglePressedWhileAChangeIsInFlightIsIgnored) {
  sessions.current()->publish(sessionWith({}, "0"));
  // Each reply echoes what it was asked, the first one late: were the second one sent, its
  // answer would come first and the late one would leave the switch opposite to the backend.
  answer([](const RecordedRequest& r) { return sessionReply(r.body.contains(R"("value":"1")") ? "1" : "0"); }, 300);
  PrivacyViewModel viewModel(repository, sessionCubit, *sessions.current());
  viewModel.start();
  viewModel.enableDisable2FaAuth(1);
  viewModel.enableDisable2FaAuth(0);
  viewModel.enableDisable2FaAuth(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !viewModel.changing(); }, 10000));
  // Had the later presses been queued or sent, the list would be 1, 0, 1.
  EXPECT_EQ(sentValues("twofa_auth"), QStringList{"1"});
  EXPECT_EQ(viewModel.twoFaSwitch(), "1");
  EXPECT_EQ(sessionCubit.session().details->twofaAuth->value, "1");
}

TEST_F(PrivacySettings, TurningTwoFactorOffAsksForThePasscodeFirst) {
  sessions.current()->publish(sessionWith("123456", "1"));
  answer([](const RecordedRequest&) { return sessionReply("0"); });
  PrivacyViewModel viewModel(repository, sessionCubit, *sessions.current());
  viewModel.start();
  ASSERT_TRUE(viewModel.offNeedsPasscode());
  viewModel.enableDisable2FaAuth(0);
  // A wrong passcode must leave the change locked, so the next attempt to turn off sends nothing
  // either.
  EXPECT_FALSE(viewModel.checkPasscode("654321"));
  viewModel.enableDisable2FaAuth(0);
  EXPECT_TRUE(server.requests().isEmpty()) << "nothing goes without the passcode";

  EXPECT_TRUE(viewModel.checkPasscode("123456"));
  viewModel.enableDisable2FaAuth(0);
  // Waits for the switch itself, which turns "0" once the reply has been handled.
  ASSERT_TRUE(QTest::qWaitFor([&] { return viewModel.twoFaSwitch() == "0"; }, 10000));
  EXPECT_EQ(sentValues("twofa_auth"), QStringList{"0"});
  // The check counts for one change only.
  viewModel.enableDisable2FaAuth(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !viewModel.changing(); }, 10000));
  viewModel.enableDisable2FaAuth(0);
  // The two requests are the checked turn-off and the turn-on, which needs no passcode. A third
  // would mean that the earlier check still counted.
  EXPECT_EQ(server.requests().size(), 2);
}

// ---- Passcode change ----

class PasscodeChange : public PrivacySettings {
protected:
  // Puts the same passcode in the session and in the stored record, so a test can tell which of
  // them changed. The view model is a member and exists before this runs, so it has to see a
  // passcode published after it was made.
  void SetUp() override {
    PrivacySettings::SetUp();
    sessions.current()->publish(sessionWith("123456", "0"));
    store.values.insert("credentials", CredentialsRecord::forPasscode("123456", "centralized").toStoredForm());
  }
  // The text for an unreadable record can equal no passcode, so a record that fails to parse shows
  // as a plain mismatch in the checks.
  QString storedPasscode() const {
    const auto record = CredentialsRecord::fromStoredForm(store.values.value("credentials"));
    return record ? record->value : QStringLiteral("(unreadable)");
  }
  PasscodeViewModel viewModel{repository, sessionCubit, *sessions.current()};
};

// Walks through the steps in their required order: the current passcode, the new one, then its
// confirmation. Each step is first tried too early or with bad digits to show that it does not
// open the next.
TEST_F(PasscodeChange, TheNewPasscodeIsSentOnceConfirmedAndStoredOnThisMachine) {
  answer([](const RecordedRequest&) { return sessionReply("0", "246810"); });
  // The spy is made before the confirmation so that it is connected when the signal comes.
  QSignalSpy updated(&viewModel, &PasscodeViewModel::updated);
  EXPECT_FALSE(viewModel.chooseNew("246810")) << "not before the current passcode passed";
  EXPECT_FALSE(viewModel.checkCurrent("654321"));
  EXPECT_FALSE(viewModel.chooseNew("246810"));
  ASSERT_TRUE(viewModel.checkCurrent("123456"));
  EXPECT_FALSE(viewModel.chooseNew("24681")) << "six digits";
  // Six characters long, but one is not a digit, so length alone is not enough.
  EXPECT_FALSE(viewModel.chooseNew("24681x"));
  ASSERT_TRUE(viewModel.chooseNew("246810"));

  viewModel.confirmNew("246811");
  EXPECT_TRUE(viewModel.confirmMismatch());
  EXPECT_TRUE(server.requests().isEmpty()) << "a mismatch sends nothing";
  viewModel.clearMismatch();
  // The new passcode was not chosen again after the mismatch, so clearing the mark must keep the
  // digits from chooseNew.
  viewModel.confirmNew("246810");
  viewModel.confirmNew("246810"); // a second completion while the first is in flight
  ASSERT_TRUE(updated.wait(10000));
  EXPECT_EQ(server.requests().size(), 1);
  EXPECT_TRUE(lastRequest().body.contains("biometrics"));
  EXPECT_EQ(sentValues("biometrics"), QStringList{"246810"});
  EXPECT_EQ(recorder.messages(), QStringList{"Passcode updated successfully"});
  EXPECT_EQ(sessionCubit.session().passcode(), "246810");
  EXPECT_EQ(storedPasscode(), "246810");
  // Fixes the start of the stored form, including the order of its keys, once the Base64 is
  // decoded. Anything that follows these three fields is left open.
  EXPECT_TRUE(Utils::base64DecodeString(store.values.value("credentials"))
                  .startsWith(R"({"biometrics_type":"passcode","value":"246810","wallet_type":"centralized"})"));
  // The change is over: a new one starts from the current passcode again.
  viewModel.confirmNew("246810");
  EXPECT_FALSE(viewModel.chooseNew("135790"));
  EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(PasscodeChange, ARefusalKeepsThePasscodeTheSessionAndTheStoredRecord) {
  answer([](const RecordedRequest&) { return Refused; });
  const Session before = sessionCubit.session();
  ASSERT_TRUE(viewModel.checkCurrent("123456"));
  ASSERT_TRUE(viewModel.chooseNew("246810"));
  viewModel.confirmNew("246810");
  // Waits for the toast as well as for the end of the work, so the session and the stored record
  // are compared after the refusal has been handled.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.toasts.isEmpty() && !viewModel.working(); }, 10000));
  EXPECT_EQ(recorder.messages(), QStringList{"Error updating passcode"});
  EXPECT_EQ(sessionCubit.session(), before);
  // The new passcode may be stored only after the backend took it; otherwise the record on this
  // machine would disagree with the account.
  EXPECT_EQ(storedPasscode(), "123456");
}

// forget drops both the chosen digits and the passed check: confirming sends nothing, and choosing
// again is refused until the current passcode has been entered once more.
TEST_F(PasscodeChange, CancellingForgetsTheDigits) {
  ASSERT_TRUE(viewModel.checkCurrent("123456"));
  ASSERT_TRUE(viewModel.chooseNew("246810"));
  viewModel.forget();
  viewModel.confirmNew("246810");
  EXPECT_FALSE(viewModel.chooseNew("246810"));
  // Runs the event loop for a moment, so that a request started by mistake would reach the server
  // and be counted.
  QTest::qWait(50);
  EXPECT_TRUE(server.requests().isEmpty());
  EXPECT_EQ(storedPasscode(), "123456");
}

// The first passcode needs neither a current one nor a confirmation: a single edit with all six
// digits sends it.
TEST_F(PrivacySettings, AFirstPasscodeFromTheSettingsStaysOnThePageAndStoresTheRecord) {
  sessions.current()->publish(sessionWith({}, "0"));
  answer([](const RecordedRequest&) { return sessionReply("0", "135790"); });
  UpdateBiometricsViewModel viewModel(repository, sessionCubit, sessions, UpdateBiometricsViewModel::Then::Stay);
  // A second view model on the same session: its hasPasscode turns true through the published
  // reply, without being told directly.
  PasscodeViewModel passcode(repository, sessionCubit, *sessions.current());
  EXPECT_FALSE(passcode.hasPasscode());
  QSignalSpy set(&viewModel, &UpdateBiometricsViewModel::passcodeSet);
  viewModel.edit("135790");
  ASSERT_TRUE(set.wait(10000));
  EXPECT_EQ(recorder.messages(), QStringList{"Passcode added successfully"});
  EXPECT_EQ(stackNames(), QList<Route::Name>{Route::Name::SplashRoute}) << "no page change from the settings";
  EXPECT_TRUE(passcode.hasPasscode());
  const auto record = CredentialsRecord::fromStoredForm(store.values.value("credentials"));
  // Stops the test when the record cannot be read, since the lines below dereference it.
  ASSERT_TRUE(record);
  EXPECT_EQ(record->value, "135790");
  EXPECT_EQ(record->biometricsType, "passcode");
}

// ---- Password change ----

struct PasswordCase {
  const char* name;
  const char* password;
  const char* confirmation;
  // One entry per rule: "true" when it is met, otherwise the rule's own index as text. Index 1 is
  // the symbol rule and index 3 the digit rule.
  QStringList marks;
  bool mismatchToast;
};

class PasswordContinue : public PrivacySettings, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(PasswordContinue, BrokenRulesOrAMismatchSendNothing) {
  // The backend would accept the password, so an empty request list shows that the view model
  // itself held it back.
  answer([](const RecordedRequest&) { return QByteArray(R"({"status":1,"msg":"ok"})"); });
  ChangePasswordViewModel viewModel(repository);
  viewModel.form()->start();
  viewModel.form()->editPassword(GetParam().password);
  viewModel.form()->editConfirmPassword(GetParam().confirmation);
  viewModel.submit();
  QTest::qWait(50);
  EXPECT_TRUE(server.requests().isEmpty());
  EXPECT_EQ(viewModel.form()->ruleMarks(), GetParam().marks);
  // The flag is set for broken rules too, even when both fields are equal, as in NoDigit.
  EXPECT_TRUE(viewModel.form()->mismatch()) << "both fields turn red";
  // The toast is kept for two different passwords that follow the rules; for broken rules the
  // marks are the only message.
  EXPECT_EQ(recorder.messages(),
            GetParam().mismatchToast ? QStringList{"password and confirm password are not matched"} : QStringList{});
}

// "Abcdefg#" lacks a digit, so its last mark is "3". In "Abc defg1" the space does not count as a
// symbol, so mark 1 fails. "Secret#123" passes all four rules and fails only against "Secret#124".
INSTANTIATE_TEST_SUITE_P(
    Rules, PasswordContinue,
    ::testing::Values(PasswordCase{"NoDigit", "Abcdefg#", "Abcdefg#", {"true", "true", "true", "3"}, false},
                      PasswordCase{"NoSymbol", "ABCDEFGH1", "ABCDEFGH1", {"true", "1", "true", "true"}, false},
                      PasswordCase{"ASpaceIsNoSymbol", "Abc defg1", "Abc defg1", {"true", "1", "true", "true"}, false},
                      PasswordCase{"ShortAndPlain", "abc", "abc", {"0", "1", "2", "3"}, false},
                      PasswordCase{"Mismatch", "Secret#123", "Secret#124", {"true", "true", "true", "true"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct PasswordReplyCase {
  const char* name;
  QByteArray reply;
  bool changed;
  const char* toast;
};

class PasswordReply : public PrivacySettings, public ::testing::WithParamInterface<PasswordReplyCase> {};

TEST_P(PasswordReply, ARuleAbidingPasswordIsSent) {
  const QByteArray reply = GetParam().reply;
  answer([reply](const RecordedRequest&) { return reply; });
  ChangePasswordViewModel viewModel(repository);
  // Counts the signal, which must come once for a taken password and not at all for a refused one.
  QSignalSpy changed(&viewModel, &ChangePasswordViewModel::changed);
  viewModel.form()->editPassword("Secret#123");
  viewModel.form()->editConfirmPassword("Secret#123");
  viewModel.submit();
  // The first submit is still in flight, since the event loop has not run between the two calls.
  viewModel.submit(); // pressed twice: one request
  ASSERT_TRUE(QTest::qWaitFor([&] { return !viewModel.working(); }, 10000));
  EXPECT_EQ(server.requests().size(), 1);
  EXPECT_TRUE(lastRequest().body.contains("Secret#123"));
  EXPECT_EQ(changed.size(), GetParam().changed ? 1 : 0);
  EXPECT_EQ(recorder.messages(), QStringList{GetParam().toast});
  // The busy display belongs to a shared instance, so it has to be taken down after a refusal as
  // well as after a success.
  EXPECT_FALSE(UiServices::instance().busyShown());
}

INSTANTIATE_TEST_SUITE_P(Answers, PasswordReply,
                         ::testing::Values(PasswordReplyCase{"Taken", R"({"status":1,"msg":"ok"})", true,
                                                             "Password updated successfully"},
                                           PasswordReplyCase{"Refused", Refused, false, "Refused for test"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
