/*
 * Gives the page its current session's home view model; a current session must exist when attach()
 * runs.
 */
#include "presentation/screens/home/home_page_state.h"

#include "my_app.h"
#include "presentation/session/session_view_models.h"
#include "state/user_session.h"

void HomePageState::attach(MyApp& app) {
  viewModel_ =
      &SessionViewModels::home(*app.sessions().current(), app.repository(), app.blocProviders().sessionCubit());
}
