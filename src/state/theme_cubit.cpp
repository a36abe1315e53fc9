/*
 * Combines the chosen mode with the desktop's preference into one published state, from which
 * mode() and isDark() both read.
 */
#include "state/theme_cubit.h"

namespace {
bool prefersDark(const DesktopAppearance* desktop) {
  return desktop && desktop->colorScheme() == DesktopAppearance::ColorScheme::PreferDark;
}
} // namespace

ThemeCubit::ThemeCubit(ThemeMode mode, DesktopAppearance* desktop, QObject* parent)
    : StateHolder<ThemeState>(ThemeInitial{mode, prefersDark(desktop)}, parent), desktop_(desktop) {
  // Taken before any signal can arrive, so the first change is compared with the real starting
  // value.
  dark_ = isDark();
  if (desktop_)
    connect(desktop_, &DesktopAppearance::colorSchemeChanged, this, [this] { publishTheme(this->mode()); });
}

ThemeMode ThemeCubit::mode() const {
  return std::visit([](const auto& state) { return state.mode; }, state());
}

bool ThemeCubit::isDark() const {
  return std::visit(
      [](const auto& state) {
        return state.mode == ThemeMode::Dark || (state.mode == ThemeMode::System && state.desktopPrefersDark);
      },
      state());
}

void ThemeCubit::onUpdateTheme(ThemeMode mode) {
  ThemeChoice::store(mode);
  publishTheme(mode);
}

void ThemeCubit::publishTheme(ThemeMode mode) {
  publish(ThemeUpdated{mode, prefersDark(desktop_)});
  // Compared after publishing, because isDark() reads the new state. Moving from System on a dark
  // desktop to Dark changes the state but emits no darkChanged.
  if (isDark() != dark_) {
    dark_ = isDark();
    emit darkChanged(dark_);
  }
}
