#include "presentation/screens/login/login_page_state.h"

#include "presentation/screens/shared_view_model.h"

LoginPageState::LoginPageState(QObject* parent)
    : QObject(parent), viewModel_(sharedViewModel<LoginViewModel>([](MyApp& app) {
        return std::make_shared<LoginViewModel>(app.repository(), app.blocProviders().sessionCubit());
      })) {}
