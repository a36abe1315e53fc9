/*
 * Ties a login view model to the lifetime of its page, so the typed fields go when the page does.
 */
#pragma once

#include "presentation/screens/login/login_view_model.h"
#include "presentation/screens/page_state.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

// What the login page holds: its own login view model.
class LoginPageState : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(LoginViewModel* viewModel READ viewModel CONSTANT)

public:
  using PageState::PageState;
  // Null until attach() has run; the property is CONSTANT, so no signal announces the later value.
  LoginViewModel* viewModel() const { return viewModel_.get(); }

private:
  void attach(MyApp& app) override;

  std::unique_ptr<LoginViewModel> viewModel_;
};
