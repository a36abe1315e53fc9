#include "presentation/screens/login/login_page_state.h"

#include "my_app.h"
#include "utilities/instance_registry.h"

LoginPageState::LoginPageState(QObject* parent) : QObject(parent) {
  if (MyApp* app = MyApp::instance()) {
    viewModel_ = InstanceRegistry::lookupOrCreate<LoginViewModel>(
        [app] { return std::make_shared<LoginViewModel>(app->repository(), app->blocProviders().sessionCubit()); });
  }
}
