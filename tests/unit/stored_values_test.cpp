/*
 * Checks where stored values end up: cookie and credentials in the secure store, other settings in
 * the preferences, and the chosen language as a code that maps back to a locale. The fixture
 * registers two in-memory stores with PlatformServices, the tests call Utils, and QCoro::waitFor
 * runs the event loop until an answer is there. Several tests follow the move of secrets that
 * still lie in the preferences: the first secret read starts it, and it must neither run twice nor
 * overwrite newer values.
 */
#include "lang/lang_cubit.h"
#include "platform/platform_services.h"
#include "platform/preferences.h"
#include "platform/secure_store.h"
#include "support/memory_preferences.h"
#include "utilities/utils.h"

#include <QCoroTimer>
#include <QHash>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
// Like the keychain, it answers in the order it was asked, each answer on a later turn of
// the event loop.
class QueuedSecureStore : public SecureStore {
public:
  QCoro::Task<std::optional<QString>> read(QString key) override {
    // The answer is taken before the suspension, so a write made while the read is pending does
    // not show in it.
    const auto answer = values.contains(key) ? std::optional(values.value(key)) : std::nullopt;
    co_await QCoro::sleepFor(0ms);
    co_return answer;
  }
  QCoro::Task<void> write(QString key, QString value) override {
    // Stored before the suspension: QCoro tasks start running when called, so a write nobody
    // awaits is already visible to the next read.
    values.insert(key, value);
    ++writes[key];
    co_await QCoro::sleepFor(0ms);
  }

  QHash<QString, QString> values;
  QHash<QString, int> writes;
};

class StoredValues : public ::testing::Test {
protected:
  void SetUp() override {
    PlatformServices::instance().registerService(PlatformServices::Preferences, &preferences);
    PlatformServices::instance().registerService(PlatformServices::SecureStore, &secureStore);
  }
  // The registry was given the addresses of the members below, so it is emptied before they are
  // destroyed.
  void TearDown() override { PlatformServices::instance().clear(); }

  MemoryPreferences preferences;
  QueuedSecureStore secureStore;
};
} // namespace

TEST_F(StoredValues, SecretsGoOnlyToTheSecureStore) {
  Utils::setCookie(QStringLiteral("abc123cookie"));
  Utils::setCredentials(QStringLiteral("c2VjcmV0"));
  EXPECT_EQ(QCoro::waitFor(Utils::getCookie()), QStringLiteral("abc123cookie"));
  EXPECT_EQ(QCoro::waitFor(Utils::getCredentials()), QStringLiteral("c2VjcmV0"));

  Utils::removeCookie();
  // Setting a null string reads back as an empty value, unlike a key never written, which reads as
  // nullopt.
  Utils::setCredentials(QString());
  EXPECT_EQ(QCoro::waitFor(Utils::getCookie()), QString(""));
  EXPECT_EQ(QCoro::waitFor(Utils::getCredentials()), QString(""));
  EXPECT_TRUE(preferences.values.isEmpty());
}

TEST_F(StoredValues, MissingSecretsReadAsNothing) {
  EXPECT_EQ(QCoro::waitFor(Utils::getCookie()), std::nullopt);
  EXPECT_EQ(QCoro::waitFor(Utils::getCredentials()), std::nullopt);
  EXPECT_TRUE(secureStore.writes.isEmpty());
  EXPECT_TRUE(preferences.log.isEmpty());
}

TEST_F(StoredValues, PlainValuesGoToThePreferenceStore) {
  EXPECT_EQ(QCoro::waitFor(Utils::getFcmToken()), std::nullopt);
  Utils::setBiometricType();
  Utils::setFcmToken(QStringLiteral("token-1"));
  EXPECT_EQ(preferences.values.value("biometrics_type"), "passcode");
  EXPECT_EQ(QCoro::waitFor(Utils::getFcmToken()), QStringLiteral("token-1"));
  EXPECT_TRUE(secureStore.values.isEmpty());
}

TEST_F(StoredValues, ClearSecretsOfEarlierInstallationsMoveToTheSecureStore) {
  preferences.values = {{"cookie", "legacy-cookie"}, {"credentials", "bGVnYWN5"}, {"fcmToken", "t"}};

  // Reading the cookie alone moves the credentials too, while fcmToken stays where it was.
  EXPECT_EQ(QCoro::waitFor(Utils::getCookie()), QStringLiteral("legacy-cookie"));
  EXPECT_EQ(secureStore.values.value("credentials"), "bGVnYWN5");
  EXPECT_EQ(preferences.values.value("cookie"), "");
  EXPECT_EQ(preferences.values.value("credentials"), "");
  EXPECT_EQ(preferences.values.value("fcmToken"), "t");
  EXPECT_EQ(preferences.log.last(), "sync");
}

TEST_F(StoredValues, TwoFirstReadsAtOnceMoveEachSecretOnce) {
  preferences.values = {{"cookie", "legacy-cookie"}, {"credentials", "bGVnYWN5"}};

  // Both reads are started before either is awaited, so the second can arrive while the first is
  // still suspended in the store. One write per key shows that the move ran once.
  auto cookie = Utils::getCookie();
  auto credentials = Utils::getCredentials();
  EXPECT_EQ(QCoro::waitFor(credentials), QStringLiteral("bGVnYWN5"));
  EXPECT_EQ(QCoro::waitFor(cookie), QStringLiteral("legacy-cookie"));
  EXPECT_EQ(secureStore.writes.value("cookie"), 1);
  EXPECT_EQ(secureStore.writes.value("credentials"), 1);
}

TEST_F(StoredValues, TheMoveHappensOnlyOnce) {
  preferences.values = {{"cookie", "legacy-cookie"}};
  QCoro::waitFor(Utils::getCookie());

  // A clear value that appears after the move is neither read nor moved nor blanked.
  preferences.values.insert("cookie", "written-later");
  EXPECT_EQ(QCoro::waitFor(Utils::getCookie()), QStringLiteral("legacy-cookie"));
  EXPECT_EQ(secureStore.writes.value("cookie"), 1);
  EXPECT_EQ(preferences.values.value("cookie"), "written-later");
}

TEST_F(StoredValues, EmptyClearValuesAreLeftAlone) {
  // An empty clear value means nothing to move; copying it would wipe the kept cookie.
  preferences.values = {{"cookie", ""}};
  secureStore.values = {{"cookie", "kept"}};

  EXPECT_EQ(QCoro::waitFor(Utils::getCookie()), QStringLiteral("kept"));
  EXPECT_TRUE(secureStore.writes.isEmpty());
  EXPECT_TRUE(preferences.log.isEmpty());
}

TEST_F(StoredValues, ACookieSetBeforeTheFirstReadBeatsTheMovedOne) {
  preferences.values = {{"cookie", "legacy-cookie"}};

  // The move must not put the old cookie over the new one, but still has to empty the clear copy.
  Utils::setCookie(QStringLiteral("fresh-cookie"));
  EXPECT_EQ(QCoro::waitFor(Utils::getCookie()), QStringLiteral("fresh-cookie"));
  EXPECT_EQ(preferences.values.value("cookie"), "");
}

struct LanguageCase {
  const char* stored; // nullptr: nothing stored
  const char* locale;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LanguageCase. The quotes make an empty code and a leading blank visible in failure output.
void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << (c.stored ? '"' + std::string(c.stored) + '"' : std::string("nothing")) << " -> " << c.locale;
}

// TestWithParam would bring in a second Test base beside the one of StoredValues, hence the bare
// parameter interface.
class PreferredLanguage : public StoredValues, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(PreferredLanguage, MapsTheStoredCodeExactly) {
  if (GetParam().stored)
    preferences.values.insert("preferred_language", QString::fromUtf8(GetParam().stored));
  EXPECT_EQ(QCoro::waitFor(Utils::getSelectedLanguage()).name(), GetParam().locale);
}

// A hyphen, a leading blank and unknown codes fall back to en_US. The pt_br case shows that letter
// case counts; en_us gives en_US either way.
INSTANTIATE_TEST_SUITE_P(Codes, PreferredLanguage,
                         ::testing::Values(LanguageCase{"en_US", "en_US"}, LanguageCase{"ur_PK", "ur_PK"},
                                           LanguageCase{"hi_IN", "hi_IN"}, LanguageCase{"ar_AE", "ar_AE"},
                                           LanguageCase{"es_AR", "es_AR"}, LanguageCase{"pt_BR", "pt_BR"},
                                           LanguageCase{"ru_RU", "ru_RU"}, LanguageCase{"en_us", "en_US"},
                                           LanguageCase{"pt_br", "en_US"}, LanguageCase{"pt-BR", "en_US"},
                                           LanguageCase{"fr_FR", "en_US"}, LanguageCase{" pt_BR", "en_US"},
                                           LanguageCase{"", "en_US"}, LanguageCase{nullptr, "en_US"}));

TEST(PreferredLanguageLocales, AreTheLanguagesAndCountriesNamed) {
  const QLocale portuguese = Utils::localeForCode(QStringLiteral("pt_BR"));
  EXPECT_EQ(portuguese.language(), QLocale::Portuguese);
  EXPECT_EQ(portuguese.territory(), QLocale::Brazil);
  const QLocale fallback = Utils::localeForCode(QStringLiteral("xx"));
  EXPECT_EQ(fallback.language(), QLocale::English);
  EXPECT_EQ(fallback.territory(), QLocale::UnitedStates);
}

TEST_F(StoredValues, ChangeLanguageShowsTheLanguageFirstThenWritesTheCode) {
  LangCubit langCubit(QLocale(QLocale::English, QLocale::UnitedStates));
  QStringList writtenWhenShown;
  // Keeps the log as it stood when the locale was announced; an empty copy means the preference
  // was written afterwards.
  QObject::connect(&langCubit, &LangCubit::localeSelected, [&] { writtenWhenShown = preferences.log; });

  const QLocale urdu(QLocale::Urdu, QLocale::Pakistan);
  QCoro::waitFor(Utils::changeLanguage(QStringLiteral("ur_PK"), urdu, langCubit));
  EXPECT_EQ(langCubit.locale(), urdu);
  EXPECT_TRUE(writtenWhenShown.isEmpty());
  EXPECT_EQ(preferences.log, QStringList({"preferred_language=ur_PK", "sync"}));
  EXPECT_EQ(QCoro::waitFor(Utils::getSelectedLanguage()), urdu);
}
