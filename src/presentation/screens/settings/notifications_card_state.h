#pragma once

#include "presentation/screens/settings/notifications_view_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

// What the notification card holds: its own view model, made when the card is and set from
// the session of that moment.
class NotificationsCardState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(NotificationsViewModel* viewModel READ viewModel CONSTANT)

public:
  explicit NotificationsCardState(QObject* parent = nullptr);
  NotificationsViewModel* viewModel() const { return viewModel_.get(); }

private:
  std::unique_ptr<NotificationsViewModel> viewModel_;
};
