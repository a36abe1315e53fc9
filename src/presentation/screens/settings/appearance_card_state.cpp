#include "presentation/screens/settings/appearance_card_state.h"

#include "my_app.h"
#include "state/theme_cubit.h"
#include "utilities/theme_mode.h"

#include <algorithm>
#include <array>

namespace {
// In the order of the labels.
constexpr std::array AppearanceModes{ThemeMode::Light, ThemeMode::Dark, ThemeMode::System};

ThemeMode chosenMode() {
  if (MyApp* app = MyApp::instance())
    return app->blocProviders().themeCubit().mode();
  return ThemeChoice::stored();
}
} // namespace

QStringList AppearanceCardState::labels() {
  return {QStringLiteral("Light"), QStringLiteral("Dark"), QStringLiteral("Same as the desktop")};
}

int AppearanceCardState::chosen() const {
  return int(std::ranges::find(AppearanceModes, chosenMode()) - AppearanceModes.begin());
}

void AppearanceCardState::choose(int index) {
  if (index < 0 || index >= int(AppearanceModes.size()) || index == chosen())
    return;
  const ThemeMode mode = AppearanceModes[std::size_t(index)];
  if (MyApp* app = MyApp::instance())
    app->blocProviders().themeCubit().onUpdateTheme(mode);
  else
    ThemeChoice::store(mode);
  emit chosenChanged();
}
