#include "presentation/screens/login/login_page_state.h"

#include "presentation/screens/page_view_model.h"

LoginPageState::LoginPageState(QObject* parent)
    : QObject(parent), viewModel_(pageViewModel<LoginViewModel>([](MyApp& app) {
        return std::make_unique<LoginViewModel>(app.repository(), app.blocProviders().sessionCubit(), app.sessions());
      })) {}
