/*
 * Points the page at the current session's transaction view model without owning it; a session
 * must exist by then.
 */
#include "presentation/screens/transactions/transactions_page_state.h"

#include "my_app.h"
#include "presentation/session/session_view_models.h"
#include "state/user_session.h"

void TransactionsPageState::attach(MyApp& app) {
  viewModel_ =
      &SessionViewModels::transactions(*app.sessions().current(), app.repository(), app.blocProviders().sessionCubit());
}
