/*
 * Forwards the entry page to the shared steps, signalling only when it differs from the one they
 * hold.
 */
#include "presentation/screens/email_verifying/steps_page_state.h"

StepsPageState::StepsPageState(std::shared_ptr<CodeAndPasswordSteps> steps, QObject* parent)
    : QObject(parent), steps_(std::move(steps)) {}

void StepsPageState::setAuth(AuthViewModel* auth) {
  if (!steps_ || steps_->auth() == auth)
    return;
  steps_->setAuth(auth);
  emit authChanged();
}
