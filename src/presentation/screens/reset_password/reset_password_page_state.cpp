/*
 * Binds the common page state of the steps to the registered ResetPasswordViewModel.
 */
#include "presentation/screens/reset_password/reset_password_page_state.h"

#include "presentation/screens/reset_password/reset_password_view_model.h"

ResetPasswordPageState::ResetPasswordPageState(QObject* parent)
    : StepsPageState(registered<ResetPasswordViewModel>(), parent) {}
