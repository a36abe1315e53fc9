/*
 * Takes the news view model from the session that is current when the page attaches.
 */
#include "presentation/screens/news/news_page_state.h"

#include "my_app.h"
#include "presentation/session/session_view_models.h"
#include "state/user_session.h"

void NewsPageState::attach(MyApp& app) {
  viewModel_ = &SessionViewModels::news(*app.sessions().current(), app.repository());
}
