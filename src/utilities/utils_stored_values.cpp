#include "utilities/utils.h"

#include "utilities/auto_lock_period.h"
#include "utilities/theme_mode.h"

#include "lang/lang_cubit.h"
#include "platform/platform_services.h"
#include "platform/preferences.h"
#include "platform/secure_store.h"

#include <QCoroSignal>
#include <QPointer>
#include <algorithm>
#include <array>
#include <vector>

namespace {
const QString CookieKey = QStringLiteral("cookie");
const QString CredentialsKey = QStringLiteral("credentials");
const QString LanguageKey = QStringLiteral("preferred_language");
const QString BiometricsTypeKey = QStringLiteral("biometrics_type");
const QString FcmTokenKey = QStringLiteral("fcmToken");
const QString AutoLockKey = QStringLiteral("auto_lock_minutes");
const QString ThemeModeKey = QStringLiteral("theme_mode");

struct ThemeModeName {
  ThemeMode mode;
  const char* name;
};
constexpr ThemeModeName ThemeModeNames[] = {
    {ThemeMode::Light, "light"}, {ThemeMode::Dark, "dark"}, {ThemeMode::System, "system"}};

Preferences* preferences() {
  return PlatformServices::instance().get<Preferences>(PlatformServices::Preferences);
}

SecureStore* secureStore() {
  return PlatformServices::instance().get<SecureStore>(PlatformServices::SecureStore);
}

// Earlier installations kept the cookie and the credentials in the preference store, in
// the clear. The first time the secure store is used they are moved into it, and the clear
// copies are overwritten with "". The move is tied to the secure store it was made for, so
// a store registered later (tests register one per case) gets its own move.
class SecretsMove : public QObject {
  Q_OBJECT
public:
  // Starts the move for the current store unless it already ran or is running. All the
  // writes into the secure store are issued before this returns, so any write a caller
  // issues afterwards lands after them and wins.
  void start() {
    SecureStore* store = secureStore();
    if (store == target_)
      return;
    target_ = store;
    finished_ = false;
    run(store, preferences());
  }

  // Completes once the move for the current store has finished; starts it if needed.
  QCoro::Task<void> waitUntilDone() {
    start();
    while (!finished_ && target_)
      co_await qCoro(this, &SecretsMove::done);
  }

signals:
  void done();

private:
  QCoro::Task<void> run(SecureStore* store, Preferences* prefs) {
    if (store && prefs) {
      std::vector<QString> moved;
      std::vector<QCoro::Task<void>> writes;
      for (const QString& key : {CredentialsKey, CookieKey}) {
        const std::optional<QString> legacy = prefs->value(key);
        if (legacy && !legacy->isEmpty()) {
          writes.push_back(store->write(key, *legacy));
          moved.push_back(key);
        }
      }
      for (auto& write : writes)
        co_await write;
      // The clear copies go only once the secure store has taken the values over.
      for (const QString& key : moved)
        prefs->setValue(key, QString());
      if (!moved.empty())
        prefs->sync();
    }
    if (target_ == store) {
      finished_ = true;
      emit done();
    }
  }

  QPointer<SecureStore> target_;
  bool finished_ = false;
};

SecretsMove& secretsMove() {
  static SecretsMove move;
  return move;
}

QCoro::Task<std::optional<QString>> readSecret(QString key) {
  co_await secretsMove().waitUntilDone();
  SecureStore* store = secureStore();
  if (!store)
    co_return std::nullopt;
  co_return co_await store->read(key);
}

void writeSecret(const QString& key, const QString& value) {
  secretsMove().start();
  if (SecureStore* store = secureStore())
    store->write(key, value); // completes on its own; the store keeps writes in order
}

std::optional<QString> readPreference(const QString& key) {
  Preferences* prefs = preferences();
  return prefs ? prefs->value(key) : std::nullopt;
}

void writePreference(const QString& key, const QString& value) {
  if (Preferences* prefs = preferences())
    prefs->setValue(key, value);
}

struct LanguageCode {
  const char* code;
  QLocale::Language language;
  QLocale::Territory territory;
};

constexpr std::array<LanguageCode, 6> LanguageCodes{{
    {"ur_PK", QLocale::Urdu, QLocale::Pakistan},
    {"hi_IN", QLocale::Hindi, QLocale::India},
    {"ar_AE", QLocale::Arabic, QLocale::UnitedArabEmirates},
    {"es_AR", QLocale::Spanish, QLocale::Argentina},
    {"pt_BR", QLocale::Portuguese, QLocale::Brazil},
    {"ru_RU", QLocale::Russian, QLocale::Russia},
}};
} // namespace

QCoro::Task<std::optional<QString>> Utils::getCookie() {
  return readSecret(CookieKey);
}

void Utils::setCookie(const QString& value) {
  writeSecret(CookieKey, value);
}

void Utils::removeCookie() {
  writeSecret(CookieKey, QString());
}

QCoro::Task<std::optional<QString>> Utils::getCredentials() {
  return readSecret(CredentialsKey);
}

void Utils::setCredentials(const QString& base64) {
  writeSecret(CredentialsKey, base64);
}

void Utils::setBiometricType() {
  writePreference(BiometricsTypeKey, QStringLiteral("passcode"));
}

QCoro::Task<std::optional<QString>> Utils::getFcmToken() {
  co_return readPreference(FcmTokenKey);
}

void Utils::setFcmToken(const QString& token) {
  if (!token.isEmpty())
    writePreference(FcmTokenKey, token);
}

void Utils::removeFcmToken() {
  if (Preferences* prefs = preferences())
    prefs->remove(FcmTokenKey);
}

int AutoLockPeriod::stored() {
  bool number = false;
  const int minutes = readPreference(AutoLockKey).value_or(QString()).toInt(&number);
  const bool offered = std::ranges::find(Choices, minutes) != Choices.end();
  return number && offered ? minutes : DefaultMinutes;
}

void AutoLockPeriod::store(int minutes) {
  if (Preferences* prefs = preferences()) {
    prefs->setValue(AutoLockKey, QString::number(minutes));
    prefs->sync();
  }
}

ThemeMode ThemeChoice::stored() {
  const QString name = readPreference(ThemeModeKey).value_or(QString());
  for (const ThemeModeName& entry : ThemeModeNames) {
    if (name == QLatin1String(entry.name))
      return entry.mode;
  }
  return ThemeMode::Light;
}

void ThemeChoice::store(ThemeMode mode) {
  Preferences* prefs = preferences();
  if (!prefs)
    return;
  for (const ThemeModeName& entry : ThemeModeNames) {
    if (entry.mode == mode)
      prefs->setValue(ThemeModeKey, QString::fromLatin1(entry.name));
  }
  prefs->sync();
}

QCoro::Task<QLocale> Utils::getSelectedLanguage() {
  co_return localeForCode(readPreference(LanguageKey).value_or(QString()));
}

QLocale Utils::localeForCode(const QString& stored) {
  for (const LanguageCode& entry : LanguageCodes) {
    if (stored == QLatin1String(entry.code))
      return QLocale(entry.language, entry.territory);
  }
  return QLocale(QLocale::English, QLocale::UnitedStates);
}

QCoro::Task<void> Utils::changeLanguage(QString code, QLocale locale, LangCubit& langCubit) {
  langCubit.onUpdateLanguage(locale);
  if (Preferences* prefs = preferences()) {
    prefs->setValue(LanguageKey, code);
    prefs->sync();
  }
  co_return;
}

#include "utils_stored_values.moc"
