/*
 * Maps the card's indexes to theme modes, so AppearanceModes and labels() must keep the same order
 * and length. With a theme cubit attached, the mode is read and changed through it; without one,
 * through the stored choice.
 */
#include "presentation/screens/settings/appearance_card_state.h"

#include "my_app.h"
#include "state/theme_cubit.h"
#include "utilities/theme_mode.h"

#include <algorithm>
#include <array>

namespace {
// In the order of the labels.
constexpr std::array AppearanceModes{ThemeMode::Light, ThemeMode::Dark, ThemeMode::System};
} // namespace

QStringList AppearanceCardState::labels() const {
  return {QStringLiteral("Light"), QStringLiteral("Dark"), QStringLiteral("Same as the desktop")};
}

int AppearanceCardState::chosen() const {
  const ThemeMode mode = themeCubit_ ? themeCubit_->mode() : ThemeChoice::stored();
  return int(std::ranges::find(AppearanceModes, mode) - AppearanceModes.begin());
}

void AppearanceCardState::attach(MyApp& app) {
  themeCubit_ = &app.blocProviders().themeCubit();
}

void AppearanceCardState::apply(int index) {
  // Unchecked here, because choose() lets only indexes within labels() through.
  const ThemeMode mode = AppearanceModes[std::size_t(index)];
  if (themeCubit_)
    themeCubit_->onUpdateTheme(mode);
  else
    ThemeChoice::store(mode);
}
