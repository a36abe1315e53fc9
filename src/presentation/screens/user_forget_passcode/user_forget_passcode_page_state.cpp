#include "presentation/screens/user_forget_passcode/user_forget_passcode_page_state.h"

#include "my_app.h"
#include "utilities/instance_registry.h"

UserForgetPasscodePageState::UserForgetPasscodePageState(QObject* parent) : QObject(parent) {
  MyApp* app = MyApp::instance();
  if (!app)
    return;
  viewModel_ = InstanceRegistry::lookupOrCreate<UpdateBiometricsViewModel>([app] {
    return std::make_shared<UpdateBiometricsViewModel>(app->repository(), app->blocProviders().sessionCubit());
  });
  viewModel_->start();
}
