/*
 * Builds the claim view model in componentComplete(), once QML has assigned mode and wizard;
 * viewModel stays null when no application is found.
 */
#include "presentation/screens/claim_username/claim_username_form_state.h"

#include "my_app.h"

void ClaimUsernameFormState::componentComplete() {
  MyApp* app = MyApp::of(this);
  if (!app)
    return;
  viewModel_ = std::make_unique<ClaimUsernameViewModel>(app->repository(), app->blocProviders().sessionCubit(),
                                                        app->sessions(), mode_, wizard_);
  emit viewModelChanged();
}
