#pragma once

#include "presentation/screens/login/login_view_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

// What the login page holds: the shared login view model, kept alive for as long as the
// page lives even if the registry forgets it meanwhile.
class LoginPageState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(LoginViewModel* viewModel READ viewModel CONSTANT)

public:
  explicit LoginPageState(QObject* parent = nullptr);
  LoginViewModel* viewModel() const { return viewModel_.get(); }

private:
  std::shared_ptr<LoginViewModel> viewModel_;
};
