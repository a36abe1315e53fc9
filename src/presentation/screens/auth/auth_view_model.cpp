#include "presentation/screens/auth/auth_view_model.h"

void AuthViewModel::moveSignIn(int page, int milliseconds) {
  setMove(milliseconds);
  if (signInPage_ == page)
    return;
  signInPage_ = page;
  emit signInPageChanged();
}

void AuthViewModel::moveSignUp(int page, int milliseconds) {
  setMove(milliseconds);
  if (signUpPage_ == page)
    return;
  signUpPage_ = page;
  emit signUpPageChanged();
}

void AuthViewModel::setPasscode(const QString& passcode) {
  if (passcode_ == passcode)
    return;
  passcode_ = passcode;
  emit passcodeChanged();
}

void AuthViewModel::setMove(int milliseconds) {
  if (moveMilliseconds_ == milliseconds)
    return;
  moveMilliseconds_ = milliseconds;
  emit moveMillisecondsChanged();
}
