#include "presentation/screens/user_validation/user_validation_view_model.h"

#include "data/api/session_marker.h"
#include "data/repositories/repository.h"
#include "lang/localization.h"
#include "presentation/routes/navigator.h"
#include "state/lang_cubit.h"
#include "state/session_cubit.h"
#include "utilities/credentials_record.h"
#include "utilities/instance_registry.h"
#include "utilities/text_checks.h"
#include "utilities/toast_service.h"
#include "utilities/ui_services.h"
#include "utilities/utils.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUnlock, "velorapay.unlock")

namespace {
bool sessionIsLive() {
  return sessionMarker() == QLatin1String(SessionMarker::Active);
}

// The proof that this machine held the session: MD5 of the stored cookie ("null" when none)
// followed by the sum year + month + day + hour + minute of the current UTC time, as Base64.
QString resumeProof(const std::optional<QString>& cookie) {
  const QDateTime utc = Utils::now().toUTC();
  const int n = utc.date().year() + utc.date().month() + utc.date().day() + utc.time().hour() + utc.time().minute();
  const QString md5 = Utils::generateMd5(cookie.value_or(QStringLiteral("null")) + QString::number(n));
  return QString::fromLatin1(md5.toUtf8().toBase64());
}
} // namespace

UserValidationViewModel::UserValidationViewModel(Repository& repository, QObject* parent)
    : QObject(parent), repository_(repository) {
  errorTimer_.setSingleShot(true);
  errorTimer_.setInterval(ErrorShown);
  connect(&errorTimer_, &QTimer::timeout, this, [this] {
    setPasscode({});
    emit focusRequested();
    setError(false);
  });
}

void UserValidationViewModel::setStoredCredentials(const QString& decodedRecordText) {
  storedCredentials_ = decodedRecordText;
}

void UserValidationViewModel::start(SessionCubit& sessionCubit, LangCubit& langCubit) {
  sessionCubit_ = &sessionCubit;
  langCubit_ = &langCubit;
  heldSession_ = sessionCubit.sharedSession();
  emit greetingNameChanged();
  errorTimer_.stop();
  setPasscode({});
  setError(false);
  emit focusRequested();
  if (sessionIsLive())
    checkUserLanguage();
}

QString UserValidationViewModel::greetingName() const {
  if (!sessionIsLive())
    return {};
  const QString username = heldSession_->username();
  return username.isEmpty() ? QString() : username + QStringLiteral(".velorapay");
}

void UserValidationViewModel::edit(const QString& text) {
  const QString digits = passcodeDigits(text, PasscodeLength);
  setPasscode(digits);
  if (digits.size() == PasscodeLength && !hasError_)
    unlock(digits);
}

void UserValidationViewModel::tapped() {
  if (hasError_) {
    errorTimer_.stop();
    setPasscode({});
  }
  setError(false);
}

void UserValidationViewModel::unlock(const QString& typed) {
  if (!sessionIsLive()) {
    // An empty or unreadable record matches no passcode; "Log Out" is the way on.
    const auto record = CredentialsRecord::fromJsonText(storedCredentials_);
    if (record && !record->value.isEmpty() && typed == record->value)
      resumeSession(typed);
    else
      wrongPasscode();
    return;
  }
  const Session& session = *heldSession_;
  if (typed != session.passcode()) {
    wrongPasscode();
    return;
  }
  Navigator::replaceTop(session.username().isEmpty() ? Route::userForgetUsermame() : Route::dashboard());
}

void UserValidationViewModel::wrongPasscode() {
  setError(true);
  emit shake();
  errorTimer_.start();
}

QCoro::Task<void> UserValidationViewModel::resumeSession(QString typed) {
  const auto self = shared_from_this(); // the registry reset below must not end this run
  setWorking(true);
  UiServices::instance().showLoading();
  const std::optional<QString> cookie = co_await Utils::getCookie();
  MainAppResponse reply = co_await repository_.authenticationApi().resumeSession(typed, resumeProof(cookie));
  if (reply.statusIs(1)) {
    if (sessionCubit_)
      sessionCubit_->onUpdateSession(std::move(reply.session));
    InstanceRegistry::reset();
    Navigator::replaceTop(Route::dashboard());
  } else {
    qCInfo(lcUnlock) << "the session could not be resumed; signing out on this machine";
    Utils::setCredentials(QString());
    Utils::removeCookie();
    Navigator::replaceTop(Route::auth());
  }
  Utils::closeLoading();
  setWorking(false);
}

void UserValidationViewModel::logout() {
  runLogout();
}

QCoro::Task<void> UserValidationViewModel::runLogout() {
  const auto self = shared_from_this();
  setWorking(true);
  UiServices::instance().showLoading();
  if (sessionMarker() == QLatin1String(SessionMarker::Timeout)) {
    Utils::closeLoading();
    Utils::setCredentials(QString());
    Navigator::replaceTop(Route::onboard());
    fToast().toast(i18n(QStringLiteral("logout successfully")), ToastService::Success);
    setWorking(false);
    co_return;
  }
  const MainAppResponse reply = co_await repository_.customersApi().logout();
  bool onboarding = false;
  if (reply.statusIs(1)) {
    fToast().toast(i18n(QStringLiteral("Logged out")), ToastService::Success);
    Utils::removeCookie();
    Navigator::replaceTop(Route::onboard());
    onboarding = true;
  }
  Utils::setCredentials(QString());
  // Replacing the onboarding page with itself would only start its film over.
  if (!onboarding)
    Navigator::replaceTop(Route::onboard());
  fToast().toast(i18n(QStringLiteral("logout successfully")), ToastService::Success);
  Utils::closeLoading();
  setWorking(false);
}

void UserValidationViewModel::checkUserLanguage() {
  if (!langCubit_)
    return;
  const QLocale current = langCubit_->locale();
  const QString shown = current.name(); // "en_US"
  const std::optional<QString> preferred = heldSession_->details && heldSession_->details->preferredLanguage
                                               ? heldSession_->details->preferredLanguage->value
                                               : std::nullopt;
  if (!preferred) {
    // The backend learns the language the client shows, once the page is up.
    // `this` as the context: the call is dropped if the view model goes first. (Holding a
    // shared pointer here could delete the view model inside its own event handling.)
    QTimer::singleShot(0, this, [this, shown] { updateLanguage(shown); });
    return;
  }
  if (*preferred == shown.toLower())
    return;
  const QString code = *preferred;
  const QStringList parts = code.split(QLatin1Char('_'));
  const QLocale locale(parts.value(0) + QLatin1Char('_') + parts.value(1).toUpper());
  QTimer::singleShot(0, this, [this, code, locale] {
    if (langCubit_)
      Utils::changeLanguage(code, locale, *langCubit_);
  });
}

QCoro::Task<void> UserValidationViewModel::updateLanguage(QString code) {
  const auto self = shared_from_this();
  UiServices::instance().showLoading();
  // Built before the co_await: GCC 12 cannot keep a braced list alive across one.
  SourceMap setting;
  setting.append({QStringLiteral("type"), QStringLiteral("language")});
  setting.append({QStringLiteral("name"), QStringLiteral("preferred_language")});
  setting.append({QStringLiteral("value"), code});
  MainAppResponse reply = co_await repository_.customersApi().updateSetting(std::move(setting));
  if (reply.statusIs(1) && sessionCubit_)
    sessionCubit_->onUpdateSession(std::move(reply.session));
  Utils::closeLoading();
}

void UserValidationViewModel::setPasscode(const QString& passcode) {
  if (passcode_ == passcode)
    return;
  passcode_ = passcode;
  emit passcodeChanged();
}

void UserValidationViewModel::setError(bool hasError) {
  if (hasError_ == hasError)
    return;
  hasError_ = hasError;
  emit hasErrorChanged();
}

void UserValidationViewModel::setWorking(bool working) {
  if (working_ == working)
    return;
  working_ = working;
  emit workingChanged();
}
