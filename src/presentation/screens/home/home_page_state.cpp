#include "presentation/screens/home/home_page_state.h"

#include "my_app.h"
#include "state/user_session.h"

HomePageState::HomePageState(QObject* parent) : QObject(parent) {
  if (MyApp* app = MyApp::instance())
    viewModel_ = &app->sessions().current()->home(app->repository(), app->blocProviders().sessionCubit());
}
