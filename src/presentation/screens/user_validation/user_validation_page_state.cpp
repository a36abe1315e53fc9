/*
 * Stores the unlock view model before starting it, so viewModel() already returns it when start()
 * emits its signals.
 */
#include "presentation/screens/user_validation/user_validation_page_state.h"

#include "my_app.h"

void UserValidationPageState::attach(MyApp& app) {
  viewModel_ = std::make_unique<UserValidationViewModel>(app.repository(), app.blocProviders().sessionCubit(),
                                                         app.blocProviders().langCubit(), app.sessions());
  viewModel_->start();
}
