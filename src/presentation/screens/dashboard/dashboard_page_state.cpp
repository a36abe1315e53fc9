/*
 * Links the dashboard page to objects that outlive it. attach() dereferences the current session,
 * so one must exist; until it has run, the avatar letter is empty.
 */
#include "presentation/screens/dashboard/dashboard_page_state.h"

#include "my_app.h"
#include "presentation/session/session_view_models.h"
#include "state/session_cubit.h"
#include "state/user_session.h"

#include <QTextBoundaryFinder>

void DashboardPageState::attach(MyApp& app) {
  viewModel_ = &SessionViewModels::dashboard(*app.sessions().current());
  updateNotice_ = &app.updateNotice();
  sessionCubit_ = &app.blocProviders().sessionCubit();
  connect(sessionCubit_, &SessionCubit::stateChanged, this, &DashboardPageState::avatarLetterChanged);
}

// Cuts at the first grapheme boundary: "Ana" gives "A". Empty text has no next boundary, so the
// result is empty.
QString DashboardPageState::firstCharacter(const QString& text) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  const qsizetype end = graphemes.toNextBoundary();
  return end > 0 ? text.left(end) : QString();
}

QString DashboardPageState::avatarLetter() const {
  return sessionCubit_ ? firstCharacter(sessionCubit_->session().username()) : QString();
}
