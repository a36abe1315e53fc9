#include "presentation/screens/transactions/transactions_page_state.h"

#include "my_app.h"
#include "presentation/session/session_view_models.h"
#include "state/user_session.h"

TransactionsPageState::TransactionsPageState(QObject* parent) : QObject(parent) {
  if (MyApp* app = MyApp::instance())
    viewModel_ = &SessionViewModels::transactions(*app->sessions().current(), app->repository(),
                                                  app->blocProviders().sessionCubit());
}
