/*
 * Makes the passcode view model with its default follow-up, so success opens the next page.
 */
#include "presentation/screens/user_forget_passcode/user_forget_passcode_page_state.h"

#include "my_app.h"

void UserForgetPasscodePageState::attach(MyApp& app) {
  viewModel_ =
      std::make_unique<UpdateBiometricsViewModel>(app.repository(), app.blocProviders().sessionCubit(), app.sessions());
}
