#pragma once

#include "presentation/screens/settings/choice_card_state.h"

#include <QtQml/qqmlregistration.h>

class ThemeCubit;

// What the appearance card shows and changes: the themes on offer and the one chosen, kept in
// the preference store and applied at once through the theme holder.
class AppearanceCardState : public ChoiceCardState {
  Q_OBJECT
  QML_ELEMENT

public:
  using ChoiceCardState::ChoiceCardState;

  QStringList labels() const override;
  int chosen() const override;

private:
  void attach(MyApp& app) override;
  void apply(int index) override;

  ThemeCubit* themeCubit_ = nullptr; // the application's: outlives the card
};
