#pragma once

#include "data/api/api_client.h"
#include "data/api/models/registration_response_model.h"
#include "data/api/models/reset_password_response_model.h"
#include "data/models/main_app_response.h"

#include <QString>
#include <optional>

// The commands that create and open an account and change its credentials. Every
// operation returns a record; a failure gives the operation's fallback record.
class AuthenticationApi : public ApiClient {
public:
  using ApiClient::ApiClient;

  QCoro::Task<MainAppResponse> getAppStartPage();
  QCoro::Task<MainAppResponse> resumeSession(QString passcode, QString resumeProof);
  QCoro::Task<MainAppResponse> login(QString email, QString password);
  // Registration: the code request goes without the cookie; the password step sends the
  // stored cookie under the name "createUserCookie".
  QCoro::Task<RegistrationResponseModel> emailAndPhoneRequestOTP(QString email);
  QCoro::Task<RegistrationResponseModel> validateEmailOTP(QString email, QString otp);
  QCoro::Task<RegistrationResponseModel> registerAccount(QString password);
  QCoro::Task<MainAppResponse> enableBiometrics(QString passcode, std::optional<QString> deviceId);
  // Password reset: the code request goes without the cookie.
  QCoro::Task<ResetPasswordResponseModel> resetPasswordEmailRequestOTP(QString email);
  QCoro::Task<MainAppResponse> resetPasswordValidateEmailOTP(QString email, QString otp);
  QCoro::Task<MainAppResponse> resetPasswordCreateNewPassowrd(QString password);
  QCoro::Task<MainAppResponse> changePassword(QString password);
  QCoro::Task<MainAppResponse> addUsername(QString username);
  // Written to the backend in the order price changes, news, promotions.
  QCoro::Task<MainAppResponse> enableNotification(bool news, bool priceChanges, bool promotions);
};
