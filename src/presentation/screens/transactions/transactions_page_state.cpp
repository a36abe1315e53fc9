#include "presentation/screens/transactions/transactions_page_state.h"

#include "my_app.h"
#include "state/user_session.h"

TransactionsPageState::TransactionsPageState(QObject* parent) : QObject(parent) {
  if (MyApp* app = MyApp::instance())
    viewModel_ = &app->sessions().current()->transactions(app->repository(), app->blocProviders().sessionCubit());
}
