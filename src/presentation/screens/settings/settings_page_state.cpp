#include "presentation/screens/settings/settings_page_state.h"

#include "my_app.h"
#include "state/user_session.h"

SettingsPageState::SettingsPageState(QObject* parent) : QObject(parent) {
  if (MyApp* app = MyApp::instance()) {
    BlocProviders& blocs = app->blocProviders();
    viewModel_ = &app->sessions().current()->settings(app->repository(), blocs.sessionCubit(), blocs.langCubit());
  }
}
