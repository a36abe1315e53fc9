/*
 * Builds the view model for the session current at attach, which must exist, and fills the
 * switches before any toggle.
 */
#include "presentation/screens/settings/notifications_card_state.h"

#include "my_app.h"
#include "state/session_cubit.h"
#include "state/user_session.h"

void NotificationsCardState::attach(MyApp& app) {
  SessionCubit& sessionCubit = app.blocProviders().sessionCubit();
  viewModel_ = std::make_unique<NotificationsViewModel>(app.repository(), sessionCubit, *app.sessions().current());
  viewModel_->updateNotificationSwitchers(sessionCubit.session());
}
