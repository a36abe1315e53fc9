/*
 * Drives the settings view model against a scripted backend and checks what the user would see and
 * what stays on the machine. The fixture starts each test on the dashboard with a stored cookie
 * and credentials record, so a test can tell a sign-out or an account closure by the route stack
 * and by which records are left. Server replies are set before the action that triggers a request,
 * and asynchronous results are awaited through the Qt event loop. The parameterized suites run one
 * action against several backend answers and compare the toasts raised.
 */
#include "api/api_test_fixture.h"
#include "lang/lang_cubit.h"
#include "lang/translation_scope.h"
#include "presentation/screens/settings/settings_view_model.h"
#include "presentation/session/session_view_models.h"
#include "state/user_session.h"
#include "support/qt_printers.h"
#include "support/recording_url_opener.h"
#include "support/toast_recorder.h"
#include "utilities/ui_services.h"

#include <QSignalSpy>

namespace {

class SettingsTest : public ApiFixture {
protected:
  void SetUp() override {
    ApiFixture::SetUp();
    PlatformServices::instance().registerService(PlatformServices::UrlOpener, &opener);
    // The checks for kept records only ask whether these two values are non-empty, so both must be
    // seeded with some text for a later removal to be noticeable.
    store.values.insert(QStringLiteral("cookie"), QStringLiteral("sid=abc"));
    store.values.insert(QStringLiteral("credentials"), QStringLiteral("eyF5UBm0UIU2AvWmRiZ1QhA5"));
    router.resetTo(Route::dashboard());
    // As the application wires them: the chosen language reaches the translation scope.
    QObject::connect(&langCubit, &LangCubit::localeSelected, &TranslationScope::instance(),
                     &TranslationScope::setLocale);
  }
  void TearDown() override {
    // The translation scope is one instance for the whole process, so a locale such as ar_AE left
    // by one test would carry over into the next.
    TranslationScope::instance().setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    ApiFixture::TearDown();
  }
  // The session's settings view model; signing out ends it.
  SettingsViewModel& viewModel() {
    // Dereferences the current session unchecked, so call it only while a session exists.
    return SessionViewModels::settings(*sessions.current(), repository, sessionCubit, langCubit, sessions);
  }
  // Fetches a session through the real customers API and publishes it as the current one. The
  // request this takes is then cleared, so later checks on the server's requests see only those of
  // the action under test.
  void holdSession(const char* reply) {
    server.answerAlways(ScriptedReply::json(200, reply));
    sessions.current()->publish(awaitTask(repository.customersApi().getAppStatus()).session);
    server.clearRequests();
  }
  // The stack must be exactly the one auth route; an auth page pushed above the dashboard does not
  // count as signed out.
  bool signedOut() const { return stackNames() == QList<Route::Name>{Route::Name::AuthRoute}; }
  // A missing key yields an empty string, so a removed record and an emptied one both count as not
  // kept.
  bool cookieKept() const { return !store.values.value(QStringLiteral("cookie")).isEmpty(); }
  bool credentialsKept() const { return !store.values.value(QStringLiteral("credentials")).isEmpty(); }
  // Keeps the order of the rows, and a row without the key adds an empty string instead of being
  // skipped, so it shows up as a mismatch.
  QStringList names(const QVariantList& rows, const char* key) const {
    QStringList list;
    for (const QVariant& row : rows)
      list << row.toMap().value(QString::fromLatin1(key)).toString();
    return list;
  }

  RecordingUrlOpener opener;
  LangCubit langCubit{QLocale(QLocale::English, QLocale::UnitedStates)};
  ToastRecorder recorder;
};

TEST(SettingsLanguageName, IsTheLanguageInItselfByItsCode) {
  const QList<QPair<QString, QString>> cases{{"en", "English"}, {"es", "Español"}, {"ar", "العربية"},
                                             {"ur", "اردو"},    {"hi", "हिंदी"},    {"pt", "Português"},
                                             {"ru", "русский"}, {"fr", "русский"}};
  for (const auto& [code, name] : cases)
    EXPECT_EQ(SettingsViewModel::nativeLanguageName(code), name) << code.toStdString();
}

TEST_F(SettingsTest, SearchesMatchTheEnglishNamesInListOrder) {
  SettingsViewModel& vm = viewModel();
  EXPECT_EQ(vm.languages().size(), 7);
  vm.searchPrefLanguage(QStringLiteral("Span"));
  EXPECT_EQ(names(vm.languages(), "nativeName"), QStringList{"Español"});
  // Case is ignored, and each search starts from the full list: Urdu is found although the
  // previous search had left only Spanish.
  vm.searchPrefLanguage(QStringLiteral("UR"));
  EXPECT_EQ(names(vm.languages(), "nativeName"), QStringList{"اردو"});
  vm.searchPrefLanguage(QStringLiteral("klingon"));
  EXPECT_TRUE(vm.languages().isEmpty());

  vm.searchLegal(QStringLiteral("priv"));
  EXPECT_EQ(vm.legalRows(), QStringList{"Privacy Policy"});
  // An empty search brings back the full list.
  vm.searchLegal({});
  EXPECT_EQ(vm.legalRows(), (QStringList{"Terms of Service", "Privacy Policy"}));

  vm.searchCurrency(QStringLiteral("euro"));
  EXPECT_TRUE(vm.currencies().isEmpty());
  vm.searchCurrency(QStringLiteral("dollar"));
  EXPECT_EQ(names(vm.currencies(), "name"), QStringList{SettingsViewModel::Currency});
  // Reading through value(0) makes an empty list fail this check instead of crashing the test.
  EXPECT_TRUE(vm.currencies().value(0).toMap().value("selected").toBool());
}

TEST_F(SettingsTest, LegalTitlesOpenTheirPagesOfTheProductSite) {
  viewModel().openLegal(QStringLiteral("Terms of Service"));
  viewModel().openLegal(QStringLiteral("Privacy Policy"));
  // An assertion, because the indexing below would run out of range with fewer than two opened
  // pages.
  ASSERT_EQ(opener.opened.size(), 2);
  EXPECT_TRUE(opener.opened[0].path().endsWith("/terms-and-services"));
  EXPECT_TRUE(opener.opened[1].path().endsWith("/privacy-policy"));
}

TEST_F(SettingsTest, ProfileAndTotalFollowTheSession) {
  SettingsViewModel& vm = viewModel();
  EXPECT_EQ(vm.profileUsername(), ""); // no name: the hint shows, not a bare ".velorapay"
  EXPECT_EQ(vm.walletTotal(), "");
  // The spy must exist before the session is published, or the signal would be missed.
  QSignalSpy changed(&vm, &SettingsViewModel::sessionChanged);
  holdSession(R"({"status":1,"session":{"accountValueInDollar":12.5,"details":{"user_name":
    {"type":"username","value":"ann"}}}})");
  EXPECT_GE(changed.count(), 1);
  EXPECT_EQ(vm.profileUsername(), "ann.velorapay");
  EXPECT_EQ(vm.avatarLetter(), "a");
  // The amount is not padded to two decimals: 12.5 gives "$12.5".
  EXPECT_EQ(vm.walletTotal(), "$12.5");
}

struct LanguageCase {
  // Becomes the last part of the test's name, so it must be unique in its suite and hold only
  // letters, digits and underscores.
  const char* name;
  ScriptedReply reply;
  QStringList toasts;
};

class LanguageChoice : public SettingsTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageChoice, SwitchesAtOnceAndTellsTheBackend) {
  server.answerAlways(GetParam().reply);
  viewModel().chooseLanguage(QStringLiteral("ar_AE"));
  EXPECT_EQ(TranslationScope::instance().locale().name(), "ar_AE"); // before any answer
  // Both conditions are needed: a recorded request alone does not mean its answer was handled, and
  // an idle busy flag alone could also mean that nothing was sent yet.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests().isEmpty() && !UiServices::instance().busyShown(); }));
  EXPECT_TRUE(lastRequest().body.contains(R"("name":"preferred_language")"));
  EXPECT_TRUE(lastRequest().body.contains(R"("value":"ar_AE")"));
  // Only the number of toasts is compared: one when accepted, none when refused or failed.
  EXPECT_EQ(recorder.messages().size(), GetParam().toasts.size());
  // The choice stands even after a refusal or a server error; it is not rolled back.
  EXPECT_EQ(viewModel().languageCode(), "ar_AE");
}

// The lambda gives readable names, such as
// Answers/LanguageChoice.SwitchesAtOnceAndTellsTheBackend/accepted.
INSTANTIATE_TEST_SUITE_P(Answers, LanguageChoice,
                         ::testing::Values(LanguageCase{"accepted",
                                                        ScriptedReply::json(200, R"({"status":1,"session":{}})"),
                                                        {"Preferred language updated successfully"}},
                                           LanguageCase{
                                               "refused", ScriptedReply::json(200, R"({"status":0,"msg":"no"})"), {}},
                                           LanguageCase{"failed", ScriptedReply::json(500, "down"), {}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LogoutCase {
  const char* name;
  ScriptedReply reply;
  QStringList toasts;
};

class Logout : public SettingsTest, public ::testing::WithParamInterface<LogoutCase> {};

TEST_P(Logout, ForgetsTheAccountOnThisMachineWhateverTheAnswer) {
  server.answerAlways(GetParam().reply);
  viewModel().logout(QStringLiteral("Centralized"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return signedOut(); }));
  // Checked without a further wait, so the records must be gone by the time the auth page is alone
  // on the stack.
  EXPECT_FALSE(cookieKept());
  EXPECT_FALSE(credentialsKept());
  EXPECT_EQ(recorder.messages(), GetParam().toasts);
  EXPECT_FALSE(UiServices::instance().busyShown());
}

// Status 1 adds "Logged out" before the closing toast; a refusal or a 503 leaves only the closing
// toast, and the sign-out goes ahead all the same.
INSTANTIATE_TEST_SUITE_P(
    Answers, Logout,
    ::testing::Values(
        LogoutCase{"confirmed", ScriptedReply::json(200, R"({"status":1})"), {"Logged out", "logout successfully"}},
        LogoutCase{"refused", ScriptedReply::json(200, R"({"status":0})"), {"logout successfully"}},
        LogoutCase{"unreachable", ScriptedReply::json(503, "down"), {"logout successfully"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The logout's answer comes after the next account signed in: what this machine holds is that
// account's now, and stays.
TEST_F(SettingsTest, ALogoutWhoseSessionEndedLeavesTheNextAccountsRecords) {
  server.answerAlways({200, {}, R"({"status":1})", true, 300});
  viewModel().logout(QStringLiteral("Centralized"));
  // The logout request must have reached the server before the next sign-in, so that the session
  // changes between the request and its answer.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests().isEmpty(); }, 5000));
  sessions.signIn(Session{}, Route::dashboard());
  // A value different from the seeded one, so the final check proves that the next account's
  // cookie survived.
  store.values.insert(QStringLiteral("cookie"), QStringLiteral("sid=next"));
  ASSERT_TRUE(QTest::qWaitFor([] { return ApiClient::commandsInFlight() == 0; }, 10000));
  // Gives work queued behind the finished command time to run; the checks below are about things
  // that must not happen.
  QTest::qWait(50);
  EXPECT_EQ(store.values.value(QStringLiteral("cookie")), "sid=next");
  EXPECT_TRUE(credentialsKept());
  EXPECT_EQ(stackNames(), QList<Route::Name>{Route::Name::DashboardRoute});
  EXPECT_TRUE(recorder.messages().isEmpty());
}

struct ClosureCase {
  const char* name;
  const char* body;
  // Whether the answer counts as a closure; it decides the expected signal count and whether both
  // stored records are gone.
  bool closed;
  QStringList toasts;
};

class Closure : public SettingsTest, public ::testing::WithParamInterface<ClosureCase> {};

TEST_P(Closure, ClearsThisMachineOnlyWhenTheBackendClosedTheAccount) {
  server.answerAlways(ScriptedReply::json(200, GetParam().body));
  SettingsViewModel& vm = viewModel();
  QSignalSpy closed(&vm, &SettingsViewModel::accountClosed);
  vm.deleteAccount(QStringLiteral("Secret#123"));
  // Relies on working() being true as soon as deleteAccount returns; otherwise the wait would end
  // before the answer.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !vm.working(); }));
  // The inner quotes are part of the searched text, so the password must appear as a complete JSON
  // string.
  EXPECT_TRUE(lastRequest().body.contains(R"("Secret#123")"));
  EXPECT_EQ(closed.count(), GetParam().closed ? 1 : 0);
  EXPECT_EQ(cookieKept(), !GetParam().closed);
  EXPECT_EQ(credentialsKept(), !GetParam().closed);
  EXPECT_EQ(recorder.messages(), GetParam().toasts);
  EXPECT_FALSE(UiServices::instance().busyShown());
  EXPECT_FALSE(signedOut()); // the account-closed dialog decides when to leave
}

// A refusal shows "error" first and falls back to "msg" when "error" is empty. Status 3 is neither
// closed nor refused, so its "odd" is ignored for the general message.
INSTANTIATE_TEST_SUITE_P(
    Answers, Closure,
    ::testing::Values(
        ClosureCase{"closed", R"({"status":1,"msg":"ok"})", true, {}},
        ClosureCase{
            "refusedWithError", R"({"status":0,"msg":"m","error":"Wrong password"})", false, {"Wrong password"}},
        ClosureCase{"refusedWithMessage", R"({"status":0,"msg":"Try later","error":""})", false, {"Try later"}},
        ClosureCase{"otherStatus", R"({"status":3,"msg":"odd"})", false, {"Something went wrong"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, ClosingWithoutAPasswordAsksForItAndSendsNothing) {
  viewModel().deleteAccount({});
  EXPECT_EQ(recorder.messages(), QStringList{"Please enter account password"});
  // Checked right after the call, with no wait: the empty password is turned down before a request
  // is made.
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(SettingsTest, OkOnTheClosedAccountLeavesForTheEntryPage) {
  // The local clearing, the route change and the toast are all done when this call returns, so
  // nothing is awaited.
  viewModel().closeDeletePopupClearData();
  EXPECT_TRUE(signedOut());
  EXPECT_FALSE(cookieKept());
  EXPECT_FALSE(credentialsKept());
  EXPECT_EQ(recorder.messages(), QStringList{"Account deleted successfully"});
}

} // namespace
