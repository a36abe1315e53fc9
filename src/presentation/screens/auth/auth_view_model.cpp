/*
 * Holds the page positions of the two tabs and, in attach(), builds the view models their steps
 * share; until then both are null. The setters here signal only a real change, so a repeated value
 * does not wake the bindings.
 */
#include "presentation/screens/auth/auth_view_model.h"

#include "my_app.h"
#include "presentation/screens/register/register_view_model.h"
#include "presentation/screens/reset_password/reset_password_view_model.h"

AuthViewModel::AuthViewModel(QObject* parent) : PageState(parent) {}

void AuthViewModel::attach(MyApp& app) {
  registration_ =
      std::make_unique<RegisterViewModel>(app.repository(), app.blocProviders().sessionCubit(), app.sessions(), this);
  passwordReset_ = std::make_unique<ResetPasswordViewModel>(app.repository(), app.blocProviders().sessionCubit(),
                                                            app.sessions(), this);
}

// Defined here, where both view models are complete types, as unique_ptr needs for deleting them.
AuthViewModel::~AuthViewModel() = default;

void AuthViewModel::moveSignIn(int page, int milliseconds) {
  // The duration is set before the page, so a view that animates on signInPageChanged already
  // reads the new one.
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
