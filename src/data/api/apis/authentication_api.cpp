/*
 * Sends the account commands: an operation wraps its arguments in a command body, picks the cookie
 * that goes along and names the record to return on failure. The registration steps share one
 * command and the password reset steps another, so within a flow the steps differ by their fields
 * and cookie. Both flows run in the order email, then code with the email repeated, then password.
 */
#include "data/api/apis/authentication_api.h"

#include "data/api/apis/command_body.h"

namespace {
using CommandBody::text;

// The field records, from source maps whose keys are in the order the backend hashes.
FieldRecord emailField(const QString& email) {
  return ApiUtils::initiateField({{"type", "email"}, {"name", "email_address"}, {"value", email}});
}
FieldRecord passwordField(const QString& password) {
  return ApiUtils::initiateField({{"type", "password"}, {"name", "password"}, {"value", password}});
}
// The target stands second in the source map because the hash follows that order, yet it comes
// last in the field map. For email X and code 123456 the hashed text is {type: otp, target: X,
// name: otp, value: 123456}.
FieldRecord codeField(const QString& email, const QString& otp) {
  return ApiUtils::initiateFieldWithTarget({{"type", "otp"}, {"target", email}, {"name", "otp"}, {"value", otp}});
}
FieldRecord passcodeField(const QString& passcode) {
  return ApiUtils::initiateField({{"type", "biometrics"}, {"name", "passcode"}, {"value", passcode}});
}
// Without a device id the field is still sent, with a null value, and is hashed with "value:
// null".
FieldRecord deviceField(const std::optional<QString>& deviceId) {
  return ApiUtils::initiateField({{"type", "device_id"}, {"name", "device_id"}, {"value", deviceId}});
}
FieldRecord usernameField(const QString& username) {
  return ApiUtils::initiateField({{"type", "username"}, {"name", "user_name"}, {"value", username}});
}
// The flag travels as the integer 1 or 0, not as a JSON boolean, and is hashed as that digit: on
// gives "value: 1".
FieldRecord notificationField(const char* name, bool on) {
  return ApiUtils::initiateField({{"type", "notifications"}, {"name", name}, {"value", on ? 1 : 0}});
}

const RegistrationResponseModel RegistrationFailure{0.0, std::nullopt, {}};
} // namespace

QCoro::Task<MainAppResponse> AuthenticationApi::getAppStartPage() {
  return command(CommandBody::parameters("status", {}), Cookie::Session, MainAppResponse::failure());
}

// Uses the same command as getAppStartPage, with the proof and the passcode added as plain
// parameters rather than as hashed field records.
QCoro::Task<MainAppResponse> AuthenticationApi::resumeSession(QString passcode, QString resumeProof) {
  // Its caller reads anything but status 1 as failure, so the fallback carries no status.
  return command(
      CommandBody::parameters("status", {{"resumeSession", text(resumeProof)}, {"passcode", text(passcode)}}),
      Cookie::Session, MainAppResponse{std::nullopt, QStringLiteral("Error occured resume session"), {}});
}

QCoro::Task<MainAppResponse> AuthenticationApi::login(QString email, QString password) {
  return command(CommandBody::fields("staticLoginUser", {emailField(email), passwordField(password)}), Cookie::Session,
                 MainAppResponse::failure());
}

// validateEmailOTP sends this email field again beside the code; an equal email gives an equal
// field id in both requests.
QCoro::Task<RegistrationResponseModel> AuthenticationApi::emailAndPhoneRequestOTP(QString email) {
  return command(CommandBody::fields("staticCreateUser", {emailField(email)}), Cookie::None, RegistrationFailure);
}

QCoro::Task<RegistrationResponseModel> AuthenticationApi::validateEmailOTP(QString email, QString otp) {
  return command(CommandBody::fields("staticCreateUser", {emailField(email), codeField(email, otp)}), Cookie::Session,
                 RegistrationFailure);
}

// The body holds the password alone and does not say whose it is, so this step depends on the
// cookie stored earlier.
QCoro::Task<RegistrationResponseModel> AuthenticationApi::registerAccount(QString password) {
  return command(CommandBody::fields("staticCreateUser", {passwordField(password)}), Cookie::CreateUser,
                 RegistrationFailure);
}

// Passcode and device id go in one command, so a single reply answers for both.
QCoro::Task<MainAppResponse> AuthenticationApi::enableBiometrics(QString passcode, std::optional<QString> deviceId) {
  return command(CommandBody::fields("staticUpdateUser", {passcodeField(passcode), deviceField(deviceId)}),
                 Cookie::Session, MainAppResponse::failure("Error occured biometrics enable"));
}

QCoro::Task<ResetPasswordResponseModel> AuthenticationApi::resetPasswordEmailRequestOTP(QString email) {
  return command(CommandBody::fields("staticResetPassword", {emailField(email)}), Cookie::None,
                 ResetPasswordResponseModel{0.0, QStringLiteral("Error occured email otp")});
}

QCoro::Task<MainAppResponse> AuthenticationApi::resetPasswordValidateEmailOTP(QString email, QString otp) {
  return command(CommandBody::fields("staticResetPassword", {emailField(email), codeField(email, otp)}),
                 Cookie::Session, MainAppResponse::failure("Error occured validation email otp"));
}

QCoro::Task<MainAppResponse> AuthenticationApi::resetPasswordCreateNewPassowrd(QString password) {
  return command(CommandBody::fields("staticResetPassword", {passwordField(password)}), Cookie::Session,
                 MainAppResponse::failure("Error occured create new password"));
}

// Sends the same command, field and cookie as resetPasswordCreateNewPassowrd, so a change to that
// request usually belongs here too.
QCoro::Task<MainAppResponse> AuthenticationApi::changePassword(QString password) {
  return command(CommandBody::fields("staticResetPassword", {passwordField(password)}), Cookie::Session,
                 MainAppResponse::failure("Error occured validation email otp"));
}

QCoro::Task<MainAppResponse> AuthenticationApi::addUsername(QString username) {
  return command(CommandBody::fields("staticUpdateUser", {usernameField(username)}), Cookie::Session,
                 MainAppResponse::failure("Error occured username"));
}

// The three records differ in name, so their ids stay distinct even when the flags are equal. All
// parameters are bool and news comes first in the signature but second in the body, so swapped
// arguments compile unnoticed.
QCoro::Task<MainAppResponse> AuthenticationApi::enableNotification(bool news, bool priceChanges, bool promotions) {
  return command(
      CommandBody::fields("staticUpdateUser", {notificationField("price_changes_notifications", priceChanges),
                                               notificationField("news_notifications", news),
                                               notificationField("promotions_notifications", promotions)}),
      Cookie::Session, MainAppResponse::failure("Error occured notification enable"));
}
