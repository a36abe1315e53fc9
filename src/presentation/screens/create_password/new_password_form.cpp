/*
 * Holds the two texts of a new password with the marks that judge them, and signals changes to
 * whatever is bound to it. start() resets the form, edits show the typing marks, and judge()
 * replaces them with the submit marks and decides. The mismatch is raised by judge() alone; edits
 * only clear it.
 */
#include "presentation/screens/create_password/new_password_form.h"

#include "utilities/password_rules.h"

void NewPasswordForm::start() {
  password_.clear();
  confirmPassword_.clear();
  emit passwordChanged();
  emit confirmPasswordChanged();
  setRuleMarks(PasswordRules::unjudged());
  setMismatch(false);
  passwordVisible_ = false;
  confirmPasswordVisible_ = false;
  emit visibilityChanged();
}

void NewPasswordForm::editPassword(const QString& text) {
  if (text != password_) {
    password_ = text;
    emit passwordChanged();
  }
  // Done even for an unchanged text, because judge() may have left the submit marks in place.
  setRuleMarks(PasswordRules::typingMarks(text));
  if (text == confirmPassword_)
    setMismatch(false);
}

void NewPasswordForm::editConfirmPassword(const QString& text) {
  if (text != confirmPassword_) {
    confirmPassword_ = text;
    emit confirmPasswordChanged();
  }
  if (text == password_)
    setMismatch(false);
}

void NewPasswordForm::togglePasswordVisible() {
  passwordVisible_ = !passwordVisible_;
  emit visibilityChanged();
}

void NewPasswordForm::toggleConfirmPasswordVisible() {
  confirmPasswordVisible_ = !confirmPasswordVisible_;
  emit visibilityChanged();
}

bool NewPasswordForm::judge() {
  setRuleMarks(PasswordRules::submitMarks(password_));
  if (PasswordRules::allMet(ruleMarks_) && password_ == confirmPassword_)
    return true;
  // Stays up until an edit finds both texts equal or start() runs.
  setMismatch(true);
  return false;
}

void NewPasswordForm::setRuleMarks(const QStringList& marks) {
  if (marks == ruleMarks_)
    return;
  ruleMarks_ = marks;
  emit ruleMarksChanged();
}

void NewPasswordForm::setMismatch(bool mismatch) {
  if (mismatch == mismatch_)
    return;
  mismatch_ = mismatch;
  emit mismatchChanged();
}
