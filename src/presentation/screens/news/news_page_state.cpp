#include "presentation/screens/news/news_page_state.h"

#include "my_app.h"
#include "state/user_session.h"

NewsPageState::NewsPageState(QObject* parent) : QObject(parent) {
  if (MyApp* app = MyApp::instance())
    viewModel_ = &app->sessions().current()->news(app->repository());
}
