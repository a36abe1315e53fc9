#include "presentation/screens/market/market_page_state.h"

#include "my_app.h"
#include "presentation/session/session_view_models.h"
#include "state/user_session.h"

MarketPageState::MarketPageState(QObject* parent) : QObject(parent) {
  if (MyApp* app = MyApp::instance())
    viewModel_ = &SessionViewModels::market(*app->sessions().current(), app->repository());
}
