#include "presentation/screens/user_validation/user_validation_view_model.h"

#include "data/models/credentials_record.h"
#include "data/repositories/repository.h"
#include "lang/lang_cubit.h"
#include "lang/localization.h"
#include "state/routes.h"
#include "state/session_cubit.h"
#include "state/sessions.h"
#include "state/user_session.h"
#include "utilities/overlay_scope.h"
#include "utilities/text_checks.h"
#include "utilities/toast_service.h"
#include "utilities/utils.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUnlock, "velorapay.unlock")

namespace {
// The proof that this machine held the session: MD5 of the stored cookie ("null" when none)
// followed by the sum year + month + day + hour + minute of the current UTC time, as Base64.
QString resumeProof(const std::optional<QString>& cookie) {
  const QDateTime utc = Utils::now().toUTC();
  const int n = utc.date().year() + utc.date().month() + utc.date().day() + utc.time().hour() + utc.time().minute();
  const QString md5 = Utils::generateMd5(cookie.value_or(QStringLiteral("null")) + QString::number(n));
  return QString::fromLatin1(md5.toUtf8().toBase64());
}
} // namespace

UserValidationViewModel::UserValidationViewModel(Repository& repository, SessionCubit& sessionCubit,
                                                 LangCubit& langCubit, Sessions& sessions, QObject* parent)
    : QObject(parent), repository_(repository), sessionCubit_(sessionCubit), langCubit_(langCubit), sessions_(sessions),
      heldSession_(sessionCubit.sharedSession()) {
  errorTimer_.setSingleShot(true);
  errorTimer_.setInterval(ErrorShown);
  connect(&errorTimer_, &QTimer::timeout, this, [this] {
    setPasscode({});
    emit focusRequested();
    setError(false);
  });
}

void UserValidationViewModel::start() {
  heldSession_ = sessionCubit_.sharedSession();
  emit greetingNameChanged();
  emit focusRequested();
  if (sessions_.current()->live())
    checkUserLanguage();
}

QString UserValidationViewModel::greetingName() const {
  if (!sessions_.current()->live())
    return {};
  const QString username = heldSession_->username();
  return username.isEmpty() ? QString() : username + QStringLiteral(".velorapay");
}

void UserValidationViewModel::edit(const QString& text) {
  const QString digits = passcodeDigits(text, PasscodeLength);
  setPasscode(digits);
  if (digits.size() == PasscodeLength && !hasError_ && !working())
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
  if (!sessions_.current()->live()) {
    resumeSession(typed);
    return;
  }
  const Session& session = *heldSession_;
  if (typed != session.passcode()) {
    wrongPasscode();
    return;
  }
  sessions_.unlocked(session.username().isEmpty() ? Route::userForgetUsermame() : Route::dashboard());
}

void UserValidationViewModel::wrongPasscode() {
  setError(true);
  emit shake();
  errorTimer_.start();
}

QCoro::Task<void> UserValidationViewModel::resumeSession(QString typed) {
  CoroutineGuard guard(this, repository_);
  const auto working = working_.hold();
  // Checked against the record stored on this machine first: an empty or unreadable record
  // matches no passcode, and "Log Out" is the way on.
  const std::optional<QString> stored = co_await Utils::getCredentials();
  if (!guard)
    co_return;
  const auto record = CredentialsRecord::fromJsonText(stored ? Utils::base64DecodeString(*stored) : QString());
  if (!record || record->value.isEmpty() || typed != record->value) {
    wrongPasscode();
    co_return;
  }
  OverlayScope busy;
  const std::optional<QString> cookie = co_await Utils::getCookie();
  if (!guard)
    co_return;
  MainAppResponse reply = co_await repository_.authenticationApi().resumeSession(typed, resumeProof(cookie));
  if (!guard)
    co_return;
  if (reply.statusIs(1)) {
    sessions_.resume(std::move(reply.session));
    co_return;
  }
  qCInfo(lcUnlock) << "the session could not be resumed; signing out on this machine";
  Utils::setCredentials(QString());
  Utils::removeCookie();
  sessions_.signOut(Route::auth());
}

void UserValidationViewModel::logout() {
  if (!working())
    runLogout();
}

QCoro::Task<void> UserValidationViewModel::runLogout() {
  CoroutineGuard guard(this, repository_);
  const auto working = working_.hold();
  OverlayScope busy;
  // An expired session has nothing left to end with the backend.
  bool endedWithTheBackend = false;
  if (sessions_.current()->live()) {
    const MainAppResponse reply = co_await repository_.customersApi().logout();
    if (!guard)
      co_return;
    endedWithTheBackend = reply.statusIs(1);
    if (endedWithTheBackend)
      Utils::removeCookie();
  }
  Utils::setCredentials(QString());
  // Told once the unlock page, above which no toast shows, has given way.
  sessions_.signOut(Route::onboard());
  if (endedWithTheBackend)
    fToast().toast(i18n(QStringLiteral("Logged out")), ToastService::Success);
  fToast().toast(i18n(QStringLiteral("logout successfully")), ToastService::Success);
}

void UserValidationViewModel::checkUserLanguage() {
  const QLocale current = langCubit_.locale();
  const QString shown = current.name(); // "en_US"
  const std::optional<QString> preferred = heldSession_->details && heldSession_->details->preferredLanguage
                                               ? heldSession_->details->preferredLanguage->value
                                               : std::nullopt;
  if (!preferred) {
    // The backend learns the language the client shows, once the page is up.
    // `this` as the context: the call is dropped if the view model goes first.
    QTimer::singleShot(0, this, [this, shown] { updateLanguage(shown); });
    return;
  }
  if (*preferred == shown.toLower())
    return;
  const QString code = *preferred;
  const QStringList parts = code.split(QLatin1Char('_'));
  const QLocale locale(parts.value(0) + QLatin1Char('_') + parts.value(1).toUpper());
  QTimer::singleShot(0, this, [this, code, locale] { Utils::changeLanguage(code, locale, langCubit_); });
}

// Bookkeeping in the background: no busy overlay keeps the passcode from the person meanwhile.
QCoro::Task<void> UserValidationViewModel::updateLanguage(QString code) {
  CoroutineGuard guard(this, repository_);
  MainAppResponse reply = co_await repository_.customersApi().setLanguage(code);
  if (guard && reply.statusIs(1))
    sessions_.current()->publish(std::move(reply.session));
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
