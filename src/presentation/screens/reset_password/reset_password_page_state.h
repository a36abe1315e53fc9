#pragma once

#include "presentation/screens/email_verifying/steps_page_state.h"

// The state of a page of the password reset: its shared ResetPasswordViewModel.
class ResetPasswordPageState : public StepsPageState {
  Q_OBJECT
  QML_ELEMENT

public:
  explicit ResetPasswordPageState(QObject* parent = nullptr);
};
