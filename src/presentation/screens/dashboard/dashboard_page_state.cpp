#include "presentation/screens/dashboard/dashboard_page_state.h"

#include "my_app.h"
#include "presentation/session/session_view_models.h"
#include "state/session_cubit.h"
#include "state/user_session.h"

#include <QTextBoundaryFinder>

DashboardPageState::DashboardPageState(QObject* parent) : QObject(parent) {
  MyApp* app = MyApp::instance();
  if (!app)
    return;
  viewModel_ = &SessionViewModels::dashboard(*app->sessions().current());
  updateNotice_ = &app->updateNotice();
  connect(&app->blocProviders().sessionCubit(), &SessionCubit::stateChanged, this,
          &DashboardPageState::avatarLetterChanged);
}

QString DashboardPageState::firstCharacter(const QString& text) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  const qsizetype end = graphemes.toNextBoundary();
  return end > 0 ? text.left(end) : QString();
}

QString DashboardPageState::avatarLetter() const {
  MyApp* app = MyApp::instance();
  return app ? firstCharacter(app->blocProviders().sessionCubit().session().username()) : QString();
}
