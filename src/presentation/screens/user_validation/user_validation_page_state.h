#pragma once

#include "presentation/screens/user_validation/user_validation_view_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

// What the unlock page holds: its own unlock view model, started with the application's
// state holders.
class UserValidationPageState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(UserValidationViewModel* viewModel READ viewModel CONSTANT)

public:
  explicit UserValidationPageState(QObject* parent = nullptr);
  UserValidationViewModel* viewModel() const { return viewModel_.get(); }

private:
  std::unique_ptr<UserValidationViewModel> viewModel_;
};
