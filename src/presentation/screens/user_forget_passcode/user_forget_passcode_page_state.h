/*
 * Exposes to QML a passcode view model that is made on attach and owned by the page state.
 */
#pragma once

#include "presentation/screens/page_state.h"
#include "presentation/screens/user_forget_passcode/update_biometrics_view_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

// What the "Create Passcode" page holds: its own passcode view model.
class UserForgetPasscodePageState : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(UpdateBiometricsViewModel* viewModel READ viewModel CONSTANT)

public:
  using PageState::PageState;
  // Null until attach has run; as the property is CONSTANT, QML gets no signal when that changes.
  UpdateBiometricsViewModel* viewModel() const { return viewModel_.get(); }

private:
  void attach(MyApp& app) override;

  std::unique_ptr<UpdateBiometricsViewModel> viewModel_;
};
