/*
 * Resets a forgotten password in three requests: a code to the e-mail address, the check of that
 * code, and the new password. The accepted code already signs the user in, so the last request
 * carries just the password, and its success leads straight to the dashboard. A request holds the
 * working mark until its coroutine ends, and the public steps test that mark before starting
 * another. Pages move through AuthViewModel, and a reply with a status not handled here changes
 * nothing.
 */
#include "presentation/screens/reset_password/reset_password_view_model.h"

#include "data/models/credentials_record.h"
#include "data/repositories/repository.h"
#include "lang/localization.h"
#include "presentation/screens/auth/auth_view_model.h"
#include "state/coroutine_guard.h"
#include "state/session_cubit.h"
#include "state/sessions.h"
#include "state/user_session.h"
#include "utilities/overlay_scope.h"
#include "utilities/text_checks.h"
#include "utilities/toast_service.h"
#include "utilities/utils.h"

namespace {
constexpr double ResetCodeSent = 0.5;
} // namespace

ResetPasswordViewModel::ResetPasswordViewModel(Repository& repository, SessionCubit& sessionCubit, Sessions& sessions,
                                               AuthViewModel* auth, QObject* parent)
    : CodeAndPasswordSteps(auth, parent), repository_(repository), sessionCubit_(sessionCubit), sessions_(sessions) {}

void ResetPasswordViewModel::startEmailPage() {
  setEmail({});
}

// A malformed address is stopped here, with no request sent; the error of an earlier try is
// cleared before the next request.
void ResetPasswordViewModel::submitEmail() {
  if (!isValidEmail(email())) {
    setEmailError(i18n(QStringLiteral("Invalid Email Address")));
    return;
  }
  setEmailError({});
  requestCode();
}

void ResetPasswordViewModel::leaveEmailPage() {
  move(LoginPage, AuthViewModel::ForwardMilliseconds);
}

void ResetPasswordViewModel::checkCode() {
  if (!working())
    resetPasswordValidateEmailOTP(emailOtp());
}

void ResetPasswordViewModel::requestCode() {
  if (!working())
    emailRequestOTP();
}

void ResetPasswordViewModel::leaveCodePage() {
  move(EmailPage, AuthViewModel::BackMilliseconds);
}

void ResetPasswordViewModel::sendPassword() {
  if (!working())
    resetPasswordCreateNewPassword(passwordForm()->password());
}

QCoro::Task<void> ResetPasswordViewModel::emailRequestOTP() {
  // Declared before the wait, so the guard can tell afterwards whether this view model may still
  // be used; the other two locals end the busy state on each way out.
  CoroutineGuard guard(this, repository_);
  const auto working = holdWorking();
  OverlayScope busy;
  const ResetPasswordResponseModel reply =
      co_await repository_.authenticationApi().resetPasswordEmailRequestOTP(email());
  if (!guard)
    co_return;
  // For display alone: the test for "Otp already sent" below reads the untranslated message,
  // because the translated phrase would not match in another language.
  const QString message = i18n(reply.msg.value_or(QString()));
  if (reply.status == ResetCodeSent) {
    fToast().toast(message, ToastService::Success);
    move(CodePage, AuthViewModel::ForwardMilliseconds);
  } else if (reply.status == 0.0) {
    // A code sent moments ago is still good: the user goes on to type it.
    if (reply.msg.value_or(QString()).contains(QLatin1String("Otp already sent"))) {
      move(CodePage, AuthViewModel::ForwardMilliseconds);
      fToast().toast(message, ToastService::Success);
    } else {
      fToast().toast(message, ToastService::Error);
    }
  }
}

QCoro::Task<void> ResetPasswordViewModel::resetPasswordValidateEmailOTP(QString code) {
  CoroutineGuard guard(this, repository_);
  const auto working = holdWorking();
  OverlayScope busy;
  MainAppResponse reply = co_await repository_.authenticationApi().resetPasswordValidateEmailOTP(email(), code);
  if (!guard)
    co_return;
  if (reply.statusIs(0)) {
    fToast().toast(i18n(reply.msg.value_or(QString())), ToastService::Error);
    // The page stays, with its field marked, so another code can be typed.
    setCodeError(true);
  } else if (reply.statusIs(1)) {
    // The accepted code signs the user in: keep the passcode record as a sign-in does, or
    // the next start could not unlock this session.
    Utils::setCredentials(CredentialsRecord::forSession(reply.session).toStoredForm());
    // Has to follow the line above: the move takes away the session that forSession reads.
    sessions_.current()->publish(std::move(reply.session));
    move(PasswordPage, AuthViewModel::ForwardMilliseconds);
  }
}

QCoro::Task<void> ResetPasswordViewModel::resetPasswordCreateNewPassword(QString password) {
  CoroutineGuard guard(this, repository_);
  const auto working = holdWorking();
  OverlayScope busy;
  const MainAppResponse reply = co_await repository_.authenticationApi().resetPasswordCreateNewPassowrd(password);
  if (!guard)
    co_return;
  // A refused password keeps the page and the signed-in session, so another one can be sent.
  if (reply.statusIs(0)) {
    fToast().toast(i18n(reply.msg.value_or(QString())), ToastService::Error);
  } else if (reply.statusIs(1)) {
    fToast().toast(i18n(QStringLiteral("Password updated successfully")), ToastService::Success);
    sessions_.entered(Route::dashboard());
  }
}

void ResetPasswordViewModel::move(Page page, int milliseconds) {
  // Without an AuthViewModel the requests still run, and just the page change is left out.
  if (auth())
    auth()->moveSignIn(page, milliseconds);
}
