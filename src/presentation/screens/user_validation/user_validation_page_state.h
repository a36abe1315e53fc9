#pragma once

#include "presentation/screens/page_state.h"
#include "presentation/screens/user_validation/user_validation_view_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

// What the unlock page holds: its own unlock view model, started with the application's
// state holders.
class UserValidationPageState : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(UserValidationViewModel* viewModel READ viewModel CONSTANT)

public:
  using PageState::PageState;
  UserValidationViewModel* viewModel() const { return viewModel_.get(); }

private:
  void attach(MyApp& app) override;

  std::unique_ptr<UserValidationViewModel> viewModel_;
};
