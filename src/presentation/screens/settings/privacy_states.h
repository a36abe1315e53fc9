#pragma once

#include "presentation/screens/page_state.h"
#include "presentation/screens/settings/change_password_view_model.h"
#include "presentation/screens/settings/passcode_view_model.h"
#include "presentation/screens/settings/privacy_view_model.h"
#include "presentation/screens/user_forget_passcode/update_biometrics_view_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

// What the privacy and security group holds: the two-factor switch, and the passcode change,
// which runs through several dialogs opened from the group.
class PrivacySecurityState : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(PrivacyViewModel* privacy READ privacy CONSTANT)
  Q_PROPERTY(PasscodeViewModel* passcode READ passcode CONSTANT)

public:
  using PageState::PageState;
  PrivacyViewModel* privacy() const { return privacy_.get(); }
  PasscodeViewModel* passcode() const { return passcode_.get(); }

private:
  void attach(MyApp& app) override;

  std::unique_ptr<PrivacyViewModel> privacy_;
  std::unique_ptr<PasscodeViewModel> passcode_;
};

// What the "Change Password" dialog holds.
class ChangePasswordState : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(ChangePasswordViewModel* viewModel READ viewModel CONSTANT)

public:
  using PageState::PageState;
  ChangePasswordViewModel* viewModel() const { return viewModel_.get(); }

private:
  void attach(MyApp& app) override;

  std::unique_ptr<ChangePasswordViewModel> viewModel_;
};

// What the first-passcode dialog of the settings holds: the passcode view model of the
// "Create Passcode" page, which here stays where it is once the passcode is set.
class PasscodeUpdateState : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(UpdateBiometricsViewModel* viewModel READ viewModel CONSTANT)

public:
  using PageState::PageState;
  UpdateBiometricsViewModel* viewModel() const { return viewModel_.get(); }

private:
  void attach(MyApp& app) override;

  std::unique_ptr<UpdateBiometricsViewModel> viewModel_;
};
