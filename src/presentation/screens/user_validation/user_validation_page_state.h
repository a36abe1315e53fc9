#pragma once

#include "presentation/screens/user_validation/user_validation_view_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

// What the unlock page holds: the shared unlock view model (found or created), kept alive
// while the page lives, and started with the application's state holders.
class UserValidationPageState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(UserValidationViewModel* viewModel READ viewModel CONSTANT)

public:
  explicit UserValidationPageState(QObject* parent = nullptr);
  UserValidationViewModel* viewModel() const { return viewModel_.get(); }

private:
  std::shared_ptr<UserValidationViewModel> viewModel_;
};
