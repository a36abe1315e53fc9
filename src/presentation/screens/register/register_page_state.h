#pragma once

#include "presentation/screens/email_verifying/steps_page_state.h"

// The state of a page of the "Sign Up" wizard: its shared RegisterViewModel.
class RegisterPageState : public StepsPageState {
  Q_OBJECT
  QML_ELEMENT

public:
  explicit RegisterPageState(QObject* parent = nullptr);
};
