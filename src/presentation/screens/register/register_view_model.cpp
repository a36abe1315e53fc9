/*
 * Drives registration by sending one request per step and moving the "Sign Up" switcher according
 * to the status of the reply. The public steps check working() and start a coroutine, which holds
 * that mark until it ends, so a second tap sends nothing. The account is created at the password
 * step, the login that follows supplies the session, and the passcode request then updates that
 * session. The switcher's position and the first passcode live in AuthViewModel; without one,
 * requests can still run but no page moves.
 */
#include "presentation/screens/register/register_view_model.h"

#include "core/constants/product_site.h"
#include "data/models/credentials_record.h"
#include "data/repositories/repository.h"
#include "lang/localization.h"
#include "presentation/screens/auth/auth_view_model.h"
#include "state/coroutine_guard.h"
#include "state/navigator.h"
#include "state/session_cubit.h"
#include "state/sessions.h"
#include "state/user_session.h"
#include "utilities/overlay_scope.h"
#include "utilities/text_checks.h"
#include "utilities/toast_service.h"
#include "utilities/utils.h"

#include <QTimer>
#include <algorithm>

namespace {
constexpr double CodeSent = 0.75; // also: the code was rejected, or has to be confirmed again
constexpr double CodeAccepted = 0.9;
constexpr int PasscodeLength = 6;

// A failure record without a message (the fallback of a failed request) shows nothing.
void toastFailure(const std::optional<QString>& message) {
  if (message && !message->isEmpty())
    fToast().toast(message, ToastService::Error);
}

// Each code message of a registration reply, translated, in order.
void toastOtps(const RegistrationResponseModel& reply, bool errorsOnly) {
  for (const OtpModel& otp : reply.otps) {
    const bool failed = otp.status == 0;
    // errorsOnly leaves no message out; it gives each one the error look, even where its own
    // status is not 0.
    fToast().toast(i18n(otp.msg), errorsOnly || failed ? ToastService::Error : ToastService::Success);
  }
}
} // namespace

const QStringList& RegisterViewModel::emailDomains() {
  static const QStringList domains{QStringLiteral("@gmail.com"), QStringLiteral("@outlook.com"),
                                   QStringLiteral("@yahoo.com"), QStringLiteral("@hotmail.com"),
                                   QStringLiteral("@icloud.com")};
  return domains;
}

RegisterViewModel::RegisterViewModel(Repository& repository, SessionCubit& sessionCubit, Sessions& sessions,
                                     AuthViewModel* auth, QObject* parent)
    : CodeAndPasswordSteps(auth, parent), repository_(repository), sessionCubit_(sessionCubit), sessions_(sessions) {}

void RegisterViewModel::setTermsAccepted(bool accepted) {
  if (termsAccepted_ == accepted)
    return;
  termsAccepted_ = accepted;
  emit termsAcceptedChanged();
}

void RegisterViewModel::startEmailPage() {
  setEmail({});
  setEmailError({});
  setSuggestions(false, emailDomains());
}

// Keeps the domains that contain what follows the last @, at any place and in the same case:
// "ann@ou" keeps both @outlook.com and @icloud.com, and "ann@" keeps all five, as an empty string
// is contained in each.
void RegisterViewModel::onEmailFieldValueChange(const QString& text) {
  setEmail(text);
  if (!text.isEmpty() && text.contains(QLatin1Char('@'))) {
    const QString typedDomain = text.mid(text.lastIndexOf(QLatin1Char('@')) + 1);
    QStringList kept;
    for (const QString& domain : emailDomains())
      if (domain.contains(typedDomain))
        kept << domain;
    if (kept.isEmpty())
      setSuggestions(false, suggestions_);
    else
      setSuggestions(true, kept);
  } else {
    setSuggestions(false, suggestions_);
  }
  if (isValidEmail(text))
    setSuggestions(false, suggestions_);
}

void RegisterViewModel::updateEmailControllerValue(const QString& domain) {
  const QString current = email();
  const qsizetype at = current.indexOf(QLatin1Char('@'));
  setEmail((at < 0 ? current : current.left(at)) + domain);
  setSuggestions(false, suggestions_);
}

void RegisterViewModel::hideSuggestions() {
  setSuggestions(false, suggestions_);
}

void RegisterViewModel::submitEmail() {
  if (!isValidEmail(email())) {
    setEmailError(i18n(QStringLiteral("Invalid Email Address")));
    return;
  }
  setEmailError({});
  if (termsAccepted_)
    requestCode();
  else
    fToast().toast(i18n(QStringLiteral("Please read and accept privacy policy and terms of service to proceed")),
                   ToastService::Warning);
}

void RegisterViewModel::openPrivacyPolicy() {
  Utils::launchURL(productPage(QStringLiteral("/privacy-policy")));
}

void RegisterViewModel::openTermsOfService() {
  Utils::launchURL(productPage(QStringLiteral("/terms-and-services")));
}

void RegisterViewModel::checkCode() {
  if (!working())
    validateEmailOTP(emailOtp());
}

void RegisterViewModel::requestCode() {
  if (!working())
    emailAndPhoneRequestOTP();
}

void RegisterViewModel::leaveCodePage() {
  if (auth())
    auth()->moveSignUp(EmailPage, AuthViewModel::BackMilliseconds);
}

void RegisterViewModel::sendPassword() {
  if (!working())
    registerAccount(passwordForm()->password());
}

void RegisterViewModel::startPasscodePage() {
  if (auth())
    auth()->setPasscode({});
  // Once the page is up: the account exists since the password step, and signing in to it
  // gives the rest of the wizard its session.
  QTimer::singleShot(0, this, [this] {
    // registerAccount still holds the working mark when it moves here, so a test made at once
    // could find it set and skip the login; the timer lets that coroutine end first.
    if (!working())
      login();
  });
}

void RegisterViewModel::editPasscode(const QString& text) {
  if (!auth())
    return;
  const QString digits = passcodeDigits(text, PasscodeLength);
  auth()->setPasscode(digits);
  // Fewer digits just update the field. The sixth also fills passcodeValue, which has to be set
  // before the move because the repeat page compares with it.
  if (digits.size() == PasscodeLength) {
    auth()->setPasscodeValue(digits);
    move(RepeatPasscodePage);
  }
}

void RegisterViewModel::startRepeatPasscodePage() {
  confirmPasscode_.clear();
  emit confirmPasscodeChanged();
}

void RegisterViewModel::editConfirmPasscode(const QString& text) {
  const QString digits = passcodeDigits(text, PasscodeLength);
  if (digits != confirmPasscode_) {
    confirmPasscode_ = digits;
    emit confirmPasscodeChanged();
  }
  // The mismatch flag is left as it is until six digits are in, so the mark of a wrong try stays
  // while the user types again.
  if (digits.size() != PasscodeLength || !auth())
    return;
  if (digits == auth()->passcodeValue()) {
    setPasscodeMismatch(false);
    if (!working())
      addPasscodeRegistration();
  } else {
    setPasscodeMismatch(true);
  }
}

void RegisterViewModel::finish() {
  // The wizard goes with its pages, and the password and passcode its forms held with it.
  sessions_.entered(Route::dashboard());
}

QCoro::Task<void> RegisterViewModel::emailAndPhoneRequestOTP() {
  // These locals live in the coroutine's frame, so each way out, early return included, ends the
  // busy state. After the wait the guard has to be tested before any member is used.
  CoroutineGuard guard(this, repository_);
  const auto working = holdWorking();
  OverlayScope busy;
  const RegistrationResponseModel reply = co_await repository_.authenticationApi().emailAndPhoneRequestOTP(email());
  if (!guard)
    co_return;
  if (reply.status == CodeSent) {
    toastOtps(reply, false);
    // One failed code is enough to stay on the e-mail page, even though the reply as a whole
    // reports success; an empty list counts as no failure and moves on.
    const bool anyFailed =
        std::any_of(reply.otps.begin(), reply.otps.end(), [](const OtpModel& otp) { return otp.status == 0; });
    if (!anyFailed)
      move(CodePage);
  } else if (reply.status == 0.0) {
    toastFailure(reply.msg);
  }
}

// The code is taken by value: the coroutine may outlive the caller's string across the wait.
QCoro::Task<void> RegisterViewModel::validateEmailOTP(QString code) {
  CoroutineGuard guard(this, repository_);
  const auto working = holdWorking();
  OverlayScope busy;
  const RegistrationResponseModel reply = co_await repository_.authenticationApi().validateEmailOTP(email(), code);
  if (!guard)
    co_return;
  // Here the same status means the code was refused: the page stays and its field is marked.
  if (reply.status == CodeSent) {
    toastOtps(reply, true);
    setCodeError(true);
  } else if (reply.status == CodeAccepted) {
    move(PasswordPage);
  }
}

QCoro::Task<void> RegisterViewModel::registerAccount(QString password) {
  CoroutineGuard guard(this, repository_);
  const auto working = holdWorking();
  OverlayScope busy;
  const RegistrationResponseModel reply = co_await repository_.authenticationApi().registerAccount(password);
  if (!guard)
    co_return;
  if (reply.status == 1.0) {
    move(PasscodePage);
  } else if (reply.status == CodeSent) {
    toastOtps(reply, true);
    move(CodePage);
  } else if (reply.status == 0.0) {
    toastFailure(reply.msg);
  }
}

QCoro::Task<void> RegisterViewModel::login() {
  CoroutineGuard guard(this, repository_);
  const auto working = holdWorking();
  OverlayScope busy;
  MainAppResponse reply = co_await repository_.authenticationApi().login(email(), passwordForm()->password());
  if (!guard)
    co_return;
  if (reply.statusIs(0)) {
    fToast().toast(i18n(QStringLiteral("Invalid Credentials!")), ToastService::Error);
  } else if (reply.statusIs(1)) {
    if (reply.session.isClosing()) {
      // A closing session is published in place of the current one, without the success toast or a
      // sign-in.
      sessions_.current()->publish(std::move(reply.session));
    } else {
      fToast().toast(i18n(reply.msg.value_or(QString())), ToastService::Success);
      sessions_.signIn(std::move(reply.session), std::nullopt); // the wizard goes on
    }
  }
}

QCoro::Task<void> RegisterViewModel::addPasscodeRegistration() {
  CoroutineGuard guard(this, repository_);
  const auto working = holdWorking();
  OverlayScope busy;
  // Copied before the wait, so the credentials stored at the end hold the same passcode that was
  // sent, even if the field changes meanwhile.
  const QString passcode = auth() ? auth()->passcode() : QString();
  Utils::setBiometricType();
  const std::optional<QString> deviceId = Utils::getDeviceId();
  MainAppResponse reply = co_await repository_.authenticationApi().enableBiometrics(passcode, deviceId);
  if (!guard)
    co_return;
  if (reply.statusIs(1)) {
    // Read before the next line moves the session out of the reply.
    const QString walletType = reply.session.walletType.value_or(QString());
    sessions_.current()->publish(std::move(reply.session));
    move(UsernamePage);
    Utils::setCredentials(CredentialsRecord::forPasscode(passcode, walletType).toStoredForm());
  } else if (reply.statusIs(0)) {
    toastFailure(reply.msg);
  }
}

// One signal covers both fields, so both are set before it is sent. Callers that just hide the
// list pass suggestions_ itself, which makes the second assignment a self-assignment without
// effect.
void RegisterViewModel::setSuggestions(bool shown, const QStringList& suggestions) {
  if (suggestionsShown_ == shown && suggestions_ == suggestions)
    return;
  suggestionsShown_ = shown;
  suggestions_ = suggestions;
  emit suggestionsChanged();
}

void RegisterViewModel::setPasscodeMismatch(bool mismatch) {
  if (passcodeMismatch_ == mismatch)
    return;
  passcodeMismatch_ = mismatch;
  emit passcodeMismatchChanged();
}

void RegisterViewModel::move(Page page) {
  if (auth())
    auth()->moveSignUp(page);
}
