#pragma once

#include "presentation/screens/settings/choice_card_state.h"

#include <QtQml/qqmlregistration.h>

class AutoLock;

// What the auto-lock card shows and changes: the periods on offer and the one chosen, kept in
// the preference store and followed at once by the running auto-lock.
class AutoLockCardState : public ChoiceCardState {
  Q_OBJECT
  QML_ELEMENT

public:
  using ChoiceCardState::ChoiceCardState;

  QStringList labels() const override;
  int chosen() const override;

private:
  void attach(MyApp& app) override;
  void apply(int index) override;

  AutoLock* autoLock_ = nullptr; // the application's: outlives the card
};
