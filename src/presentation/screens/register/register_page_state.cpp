/*
 * Binds the common page state of the steps to the registered RegisterViewModel.
 */
#include "presentation/screens/register/register_page_state.h"

#include "presentation/screens/register/register_view_model.h"

RegisterPageState::RegisterPageState(QObject* parent) : StepsPageState(registered<RegisterViewModel>(), parent) {}
