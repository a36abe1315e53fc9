#pragma once

#include "presentation/screens/auth/auth_view_model.h"
#include "presentation/screens/claim_username/claim_username_view_model.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <memory>

// What a username form holds: a claim view model of its own, made once the form has said
// which mode it serves (and, in the wizard, which wizard it moves).
class ClaimUsernameFormState : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  Q_PROPERTY(ClaimUsernameViewModel::Mode mode MEMBER mode_)
  Q_PROPERTY(AuthViewModel* wizard MEMBER wizard_)
  Q_PROPERTY(ClaimUsernameViewModel* viewModel READ viewModel NOTIFY viewModelChanged)

public:
  using QObject::QObject;
  ClaimUsernameViewModel* viewModel() const { return viewModel_.get(); }

  void classBegin() override {}
  void componentComplete() override;

signals:
  void viewModelChanged();

private:
  ClaimUsernameViewModel::Mode mode_ = ClaimUsernameViewModel::Mode::Recovery;
  AuthViewModel* wizard_ = nullptr;
  std::unique_ptr<ClaimUsernameViewModel> viewModel_;
};
