#pragma once

#include "presentation/screens/auth/auth_view_model.h"
#include "presentation/screens/email_verifying/code_and_password_steps.h"
#include "presentation/screens/shared_view_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

// What a step page of registration or password reset holds: the flow's shared view model,
// found in the registry or made when the page is made (so the page's bindings never see
// it missing), kept alive while the page lives, and pointed at the page's entry page.
class StepsPageState : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(AuthViewModel* auth READ auth WRITE setAuth NOTIFY authChanged)
  Q_PROPERTY(CodeAndPasswordSteps* steps READ steps CONSTANT)

public:
  AuthViewModel* auth() const { return steps_ ? steps_->auth() : nullptr; }
  void setAuth(AuthViewModel* auth);
  CodeAndPasswordSteps* steps() const { return steps_.get(); }

signals:
  void authChanged();

protected:
  StepsPageState(std::shared_ptr<CodeAndPasswordSteps> steps, QObject* parent);

  // The registered view model of type ViewModel, made and registered first when there is none.
  template <class ViewModel> static std::shared_ptr<ViewModel> registered() {
    return sharedViewModel<ViewModel>([](MyApp& app) {
      return std::make_shared<ViewModel>(app.repository(), app.blocProviders().sessionCubit(), nullptr);
    });
  }

private:
  std::shared_ptr<CodeAndPasswordSteps> steps_;
};
