#include "presentation/screens/settings/privacy_states.h"

#include "my_app.h"

void PrivacySecurityState::attach(MyApp& app) {
  privacy_ = std::make_unique<PrivacyViewModel>(app.repository(), app.blocProviders().sessionCubit());
  passcode_ = std::make_unique<PasscodeViewModel>(app.repository(), app.blocProviders().sessionCubit());
}

void ChangePasswordState::attach(MyApp& app) {
  viewModel_ = std::make_unique<ChangePasswordViewModel>(app.repository());
}

void PasscodeUpdateState::attach(MyApp& app) {
  viewModel_ = std::make_unique<UpdateBiometricsViewModel>(app.repository(), app.blocProviders().sessionCubit(),
                                                           app.sessions(), UpdateBiometricsViewModel::Then::Stay);
}
