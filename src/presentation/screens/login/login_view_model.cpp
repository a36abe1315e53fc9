/*
 * Sends the sign-in, account recovery and logout requests and turns their replies into toasts,
 * signals and session changes. The invokable methods just start a coroutine and return; the work
 * goes on when the reply arrives. The three requests share one working flag, and recovery sends
 * whatever the password field holds at that moment. A sign-in to an account being closed stops at
 * recoveryOffered, and recoverAccount() or logout() then carries on from there.
 */
#include "presentation/screens/login/login_view_model.h"

#include "data/models/credentials_record.h"
#include "data/repositories/repository.h"
#include "lang/localization.h"
#include "state/coroutine_guard.h"
#include "state/navigator.h"
#include "state/session_cubit.h"
#include "state/sessions.h"
#include "state/user_session.h"
#include "utilities/overlay_scope.h"
#include "utilities/toast_service.h"
#include "utilities/utils.h"

LoginViewModel::LoginViewModel(Repository& repository, SessionCubit& sessionCubit, Sessions& sessions, QObject* parent)
    : QObject(parent), repository_(repository), sessionCubit_(sessionCubit), sessions_(sessions) {}

void LoginViewModel::setEmail(const QString& email) {
  if (email_ == email)
    return;
  email_ = email;
  emit emailChanged();
}

void LoginViewModel::setPassword(const QString& password) {
  if (password_ == password)
    return;
  password_ = password;
  emit passwordChanged();
}

void LoginViewModel::clearFields() {
  setEmail({});
  setPassword({});
}

void LoginViewModel::togglePasswordVisibility() {
  passwordVisible_ = !passwordVisible_;
  emit passwordVisibleChanged();
}

void LoginViewModel::login() {
  runLogin();
}

void LoginViewModel::recoverAccount() {
  runRecoverAccount();
}

void LoginViewModel::logout() {
  runLogout();
}

QCoro::Task<void> LoginViewModel::runLogin() {
  // Passing logins_ lets a newer sign-in outdate this one. The guard has to be tested straight
  // after the wait, before any member is used.
  CoroutineGuard guard(this, repository_, &logins_);
  const auto working = working_.hold();
  OverlayScope busy;
  MainAppResponse reply = co_await repository_.authenticationApi().login(email_, password_);
  if (!guard)
    co_return;
  // Closed here so that the overlay is gone before a toast, the recovery offer or the move to
  // another page.
  busy.close();
  if (reply.statusIs(0)) {
    fToast().toast(i18n(QStringLiteral("Invalid Credentials!")), ToastService::Error);
  } else if (reply.statusIs(1)) {
    // Stored before the closing check, so an account being closed has its credentials saved too,
    // until runLogout() clears them.
    const CredentialsRecord credentials = CredentialsRecord::forSession(reply.session);
    Utils::setCredentials(credentials.toStoredForm());
    if (reply.session.isClosing()) {
      sessions_.current()->publish(std::move(reply.session));
      emit recoveryOffered();
    } else {
      fToast().toast(i18n(reply.msg.value_or(QString())), ToastService::Success);
      // This page goes with the move: nothing of it may be touched afterwards.
      sessions_.signIn(std::move(reply.session),
                       credentials.value.isEmpty() ? Route::userForgetPasscode() : Route::dashboard());
    }
  }
}

QCoro::Task<void> LoginViewModel::runRecoverAccount() {
  CoroutineGuard guard(this, repository_);
  const auto working = working_.hold();
  OverlayScope busy;
  const DeleteAccountResponse reply = co_await repository_.customersApi().recoverAccount(password_);
  if (!guard)
    co_return;
  if (reply.status == 1) {
    // Emitted before signIn(), since the page may not outlast the move to the dashboard.
    emit recoveryClosed();
    sessions_.signIn(Session(sessionCubit_.session()), Route::dashboard());
  } else if (reply.status == 0) {
    fToast().toast(i18n(reply.msg), ToastService::Error);
  }
}

QCoro::Task<void> LoginViewModel::runLogout() {
  CoroutineGuard guard(this, repository_);
  const auto working = working_.hold();
  OverlayScope busy;
  const MainAppResponse reply = co_await repository_.customersApi().logout();
  if (!guard)
    co_return;
  // Cleared whatever status the reply carries, whereas the cookie is removed only on status 1.
  Utils::setCredentials(QString());
  if (reply.statusIs(1)) {
    Utils::removeCookie();
    emit recoveryClosed();
    sessions_.signOut(std::nullopt); // the entry page stays
  } else if (reply.statusIs(0)) {
    fToast().toast(i18n(reply.msg.value_or(QString())), ToastService::Error);
  }
}
