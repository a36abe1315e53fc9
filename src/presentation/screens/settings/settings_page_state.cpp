#include "presentation/screens/settings/settings_page_state.h"

#include "my_app.h"
#include "presentation/session/session_view_models.h"
#include "state/user_session.h"

SettingsPageState::SettingsPageState(QObject* parent) : QObject(parent) {
  if (MyApp* app = MyApp::instance()) {
    BlocProviders& blocs = app->blocProviders();
    viewModel_ = &SessionViewModels::settings(*app->sessions().current(), app->repository(), blocs.sessionCubit(),
                                              blocs.langCubit(), app->sessions());
  }
}
