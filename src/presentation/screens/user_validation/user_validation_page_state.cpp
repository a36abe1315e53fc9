#include "presentation/screens/user_validation/user_validation_page_state.h"

#include "presentation/screens/shared_view_model.h"

UserValidationPageState::UserValidationPageState(QObject* parent)
    : QObject(parent), viewModel_(sharedViewModel<UserValidationViewModel>(
                           [](MyApp& app) { return std::make_shared<UserValidationViewModel>(app.repository()); })) {
  if (MyApp* app = MyApp::instance(); app && viewModel_)
    viewModel_->start(app->blocProviders().sessionCubit(), app->blocProviders().langCubit());
}
