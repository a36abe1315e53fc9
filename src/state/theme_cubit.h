#pragma once

#include "platform/desktop_appearance.h"
#include "utilities/state_holder.h"
#include "utilities/theme_mode.h"

#include <variant>

// The appearance in force: the mode chosen and whether the desktop prefers dark (which counts
// only in System mode).
struct ThemeInitial {
  ThemeMode mode = ThemeMode::Light;
  bool desktopPrefersDark = false;
  bool operator==(const ThemeInitial&) const = default;
};
struct ThemeUpdated {
  ThemeMode mode = ThemeMode::Light;
  bool desktopPrefersDark = false;
  bool operator==(const ThemeUpdated&) const = default;
};

using ThemeState = std::variant<ThemeInitial, ThemeUpdated>;

// The theme mode offered to the whole tree: starts from the stored choice and the desktop's
// preference (when the desktop appearance service is there), and follows both.
class ThemeCubit : public StateHolder<ThemeState> {
  Q_OBJECT
public:
  explicit ThemeCubit(ThemeMode mode, DesktopAppearance* desktop = nullptr, QObject* parent = nullptr);

  ThemeMode mode() const;
  // Whether the window shows the dark theme.
  bool isDark() const;

  // Applies a mode chosen in the settings and stores it.
  void onUpdateTheme(ThemeMode mode);

signals:
  void darkChanged(bool dark);

private:
  void publishTheme(ThemeMode mode);

  DesktopAppearance* desktop_;
  bool dark_ = false;
};
