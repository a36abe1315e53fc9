/*
 * Keeps the values that the code and password pages share. Each setter returns early on an equal
 * value, so a change signal means a real change and two-way bindings settle. The commands
 * themselves come from the subclasses.
 */
#include "presentation/screens/email_verifying/code_and_password_steps.h"

#include "presentation/screens/auth/auth_view_model.h"

CodeAndPasswordSteps::CodeAndPasswordSteps(AuthViewModel* auth, QObject* parent) : QObject(parent), auth_(auth) {}

void CodeAndPasswordSteps::setEmail(const QString& email) {
  if (email_ == email)
    return;
  email_ = email;
  emit emailChanged();
}

void CodeAndPasswordSteps::setEmailError(const QString& error) {
  if (emailError_ == error)
    return;
  emailError_ = error;
  emit emailErrorChanged();
}

void CodeAndPasswordSteps::setEmailOtp(const QString& code) {
  if (emailOtp_ == code)
    return;
  emailOtp_ = code;
  emit emailOtpChanged();
}

void CodeAndPasswordSteps::setCodeError(bool error) {
  if (codeError_ == error)
    return;
  codeError_ = error;
  emit codeErrorChanged();
}

void CodeAndPasswordSteps::setEmailEndTime(qint64 endTime) {
  if (emailEndTime_ == endTime)
    return;
  emailEndTime_ = endTime;
  emit emailEndTimeChanged();
}

void CodeAndPasswordSteps::startCodePage() {
  setEmailOtp({});
  setCodeError(false);
}

// judge() runs first, so the marks are updated even while a request is working; only the sending
// is held back.
void CodeAndPasswordSteps::submitPassword() {
  if (passwordForm_.judge() && !working())
    sendPassword();
}
