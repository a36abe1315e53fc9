#include "presentation/screens/user_validation/user_validation_page_state.h"

#include "presentation/screens/page_view_model.h"

UserValidationPageState::UserValidationPageState(QObject* parent)
    : QObject(parent), viewModel_(pageViewModel<UserValidationViewModel>([](MyApp& app) {
        return std::make_unique<UserValidationViewModel>(app.repository(), app.blocProviders().sessionCubit(),
                                                         app.blocProviders().langCubit(), app.sessions());
      })) {
  if (viewModel_)
    viewModel_->start();
}
