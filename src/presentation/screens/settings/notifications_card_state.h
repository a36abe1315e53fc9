#pragma once

#include "presentation/screens/page_state.h"
#include "presentation/screens/settings/notifications_view_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

// What the notification card holds: its own view model, made when the card is and set from
// the session of that moment.
class NotificationsCardState : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(NotificationsViewModel* viewModel READ viewModel CONSTANT)

public:
  using PageState::PageState;
  NotificationsViewModel* viewModel() const { return viewModel_.get(); }

private:
  void attach(MyApp& app) override;

  std::unique_ptr<NotificationsViewModel> viewModel_;
};
