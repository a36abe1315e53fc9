#pragma once

#include "presentation/screens/login/login_view_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

// What the login page holds: its own login view model.
class LoginPageState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(LoginViewModel* viewModel READ viewModel CONSTANT)

public:
  explicit LoginPageState(QObject* parent = nullptr);
  LoginViewModel* viewModel() const { return viewModel_.get(); }

private:
  std::unique_ptr<LoginViewModel> viewModel_;
};
