/*
 * Points the page at the current session's settings view model; the session is dereferenced
 * unchecked, so one must exist before the page attaches.
 */
#include "presentation/screens/settings/settings_page_state.h"

#include "my_app.h"
#include "presentation/session/session_view_models.h"
#include "state/user_session.h"

void SettingsPageState::attach(MyApp& app) {
  BlocProviders& blocs = app.blocProviders();
  viewModel_ = &SessionViewModels::settings(*app.sessions().current(), app.repository(), blocs.sessionCubit(),
                                            blocs.langCubit(), app.sessions());
}
