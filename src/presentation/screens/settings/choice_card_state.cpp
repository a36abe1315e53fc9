/*
 * Passes an index to apply() only when it names another label.
 */
#include "presentation/screens/settings/choice_card_state.h"

void ChoiceCardState::choose(int index) {
  if (index < 0 || index >= labels().size() || index == chosen())
    return;
  apply(index);
  emit chosenChanged();
}
