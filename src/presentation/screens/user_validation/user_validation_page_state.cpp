#include "presentation/screens/user_validation/user_validation_page_state.h"

#include "my_app.h"
#include "utilities/instance_registry.h"

UserValidationPageState::UserValidationPageState(QObject* parent) : QObject(parent) {
  MyApp* app = MyApp::instance();
  if (!app)
    return;
  viewModel_ = InstanceRegistry::lookupOrCreate<UserValidationViewModel>(
      [app] { return std::make_shared<UserValidationViewModel>(app->repository()); });
  viewModel_->start(app->blocProviders().sessionCubit(), app->blocProviders().langCubit());
}
