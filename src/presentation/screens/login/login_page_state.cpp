/*
 * Builds the page's login view model from the application's services once attached.
 */
#include "presentation/screens/login/login_page_state.h"

#include "my_app.h"

void LoginPageState::attach(MyApp& app) {
  viewModel_ = std::make_unique<LoginViewModel>(app.repository(), app.blocProviders().sessionCubit(), app.sessions());
}
