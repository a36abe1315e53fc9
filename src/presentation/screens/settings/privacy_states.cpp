/*
 * Builds the view models of three states once each is attached to the application. The privacy and
 * passcode models share the session current at that moment, which must exist, while the passcode
 * update model is handed the sessions holder itself.
 */
#include "presentation/screens/settings/privacy_states.h"

#include "my_app.h"
#include "state/user_session.h"

void PrivacySecurityState::attach(MyApp& app) {
  UserSession& session = *app.sessions().current();
  privacy_ = std::make_unique<PrivacyViewModel>(app.repository(), app.blocProviders().sessionCubit(), session);
  passcode_ = std::make_unique<PasscodeViewModel>(app.repository(), app.blocProviders().sessionCubit(), session);
}

void ChangePasswordState::attach(MyApp& app) {
  viewModel_ = std::make_unique<ChangePasswordViewModel>(app.repository());
}

void PasscodeUpdateState::attach(MyApp& app) {
  viewModel_ = std::make_unique<UpdateBiometricsViewModel>(app.repository(), app.blocProviders().sessionCubit(),
                                                           app.sessions(), UpdateBiometricsViewModel::Then::Stay);
}
