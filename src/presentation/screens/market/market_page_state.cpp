/*
 * Borrows the current session's market view model, so a current session must exist on attaching.
 */
#include "presentation/screens/market/market_page_state.h"

#include "my_app.h"
#include "presentation/session/session_view_models.h"
#include "state/user_session.h"

void MarketPageState::attach(MyApp& app) {
  viewModel_ = &SessionViewModels::market(*app.sessions().current(), app.repository());
}
