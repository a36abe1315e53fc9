#include "presentation/screens/settings/notifications_card_state.h"

#include "presentation/screens/page_view_model.h"
#include "state/session_cubit.h"

NotificationsCardState::NotificationsCardState(QObject* parent)
    : QObject(parent), viewModel_(pageViewModel<NotificationsViewModel>([](MyApp& app) {
        auto viewModel =
            std::make_unique<NotificationsViewModel>(app.repository(), app.blocProviders().sessionCubit());
        viewModel->updateNotificationSwitchers(app.blocProviders().sessionCubit().session());
        return viewModel;
      })) {}
