#include "presentation/screens/login/login_view_model.h"

#include "data/repositories/repository.h"
#include "lang/localization.h"
#include "presentation/routes/navigator.h"
#include "state/session_cubit.h"
#include "utilities/credentials_record.h"
#include "utilities/instance_registry.h"
#include "utilities/toast_service.h"
#include "utilities/ui_services.h"
#include "utilities/utils.h"

LoginViewModel::LoginViewModel(Repository& repository, SessionCubit& sessionCubit, QObject* parent)
    : QObject(parent), repository_(repository), sessionCubit_(sessionCubit) {}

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

void LoginViewModel::setWorking(bool working) {
  if (working_ == working)
    return;
  working_ = working;
  emit workingChanged();
}

QCoro::Task<void> LoginViewModel::runLogin() {
  const auto self = shared_from_this(); // a registry reset below must not end this run
  setWorking(true);
  UiServices::instance().showLoading();
  MainAppResponse reply = co_await repository_.authenticationApi().login(email_, password_);
  if (reply.statusIs(0)) {
    fToast().toast(i18n(QStringLiteral("Invalid Credentials!")), ToastService::Error);
    Utils::closeLoading();
  } else if (reply.statusIs(1)) {
    const CredentialsRecord credentials = CredentialsRecord::forSession(reply.session);
    const bool closing = reply.session.isClosing();
    sessionCubit_.onUpdateSession(std::move(reply.session));
    Utils::setCredentials(credentials.toStoredForm());
    Utils::closeLoading();
    if (closing) {
      emit recoveryOffered();
    } else {
      fToast().toast(reply.msg, ToastService::Success);
      InstanceRegistry::reset();
      Navigator::replaceTop(credentials.value.isEmpty() ? Route::userForgetPasscode() : Route::dashboard());
    }
  }
  setWorking(false);
}

QCoro::Task<void> LoginViewModel::runRecoverAccount() {
  const auto self = shared_from_this();
  setWorking(true);
  UiServices::instance().showLoading();
  const DeleteAccountResponse reply = co_await repository_.customersApi().recoverAccount(password_);
  if (reply.status == 1) {
    InstanceRegistry::reset();
    emit recoveryClosed();
    Navigator::replaceTop(Route::dashboard());
  } else if (reply.status == 0) {
    fToast().toast(reply.msg, ToastService::Error);
  }
  Utils::closeLoading();
  setWorking(false);
}

QCoro::Task<void> LoginViewModel::runLogout() {
  const auto self = shared_from_this();
  setWorking(true);
  UiServices::instance().showLoading();
  const MainAppResponse reply = co_await repository_.customersApi().logout();
  Utils::setCredentials(QString());
  if (reply.statusIs(1)) {
    Utils::removeCookie();
    emit recoveryClosed();
  } else if (reply.statusIs(0)) {
    fToast().toast(reply.msg, ToastService::Error);
  }
  Utils::closeLoading();
  setWorking(false);
}
