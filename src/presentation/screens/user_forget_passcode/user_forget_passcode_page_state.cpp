#include "presentation/screens/user_forget_passcode/user_forget_passcode_page_state.h"

#include "presentation/screens/shared_view_model.h"

UserForgetPasscodePageState::UserForgetPasscodePageState(QObject* parent)
    : QObject(parent), viewModel_(sharedViewModel<UpdateBiometricsViewModel>([](MyApp& app) {
        return std::make_shared<UpdateBiometricsViewModel>(app.repository(), app.blocProviders().sessionCubit());
      })) {
  if (viewModel_)
    viewModel_->start();
}
