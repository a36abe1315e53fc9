#include "presentation/screens/market/market_page_state.h"

#include "my_app.h"
#include "state/user_session.h"

MarketPageState::MarketPageState(QObject* parent) : QObject(parent) {
  if (MyApp* app = MyApp::instance())
    viewModel_ = &app->sessions().current()->market(app->repository());
}
