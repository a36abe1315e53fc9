#include "presentation/screens/settings/privacy_states.h"

#include "presentation/screens/page_view_model.h"

PrivacySecurityState::PrivacySecurityState(QObject* parent)
    : QObject(parent), privacy_(pageViewModel<PrivacyViewModel>([](MyApp& app) {
        return std::make_unique<PrivacyViewModel>(app.repository(), app.blocProviders().sessionCubit());
      })),
      passcode_(pageViewModel<PasscodeViewModel>([](MyApp& app) {
        return std::make_unique<PasscodeViewModel>(app.repository(), app.blocProviders().sessionCubit());
      })) {}

ChangePasswordState::ChangePasswordState(QObject* parent)
    : QObject(parent), viewModel_(pageViewModel<ChangePasswordViewModel>(
                           [](MyApp& app) { return std::make_unique<ChangePasswordViewModel>(app.repository()); })) {}

PasscodeUpdateState::PasscodeUpdateState(QObject* parent)
    : QObject(parent), viewModel_(pageViewModel<UpdateBiometricsViewModel>([](MyApp& app) {
        return std::make_unique<UpdateBiometricsViewModel>(app.repository(), app.blocProviders().sessionCubit(),
                                                           app.sessions(), UpdateBiometricsViewModel::Then::Stay);
      })) {}
