#pragma once

#include "utilities/state_holder.h"

#include <variant>

enum class ThemeMode { System, Light, Dark };

struct ThemeInitial {
  ThemeMode mode = ThemeMode::System;
  bool operator==(const ThemeInitial&) const = default;
};

using ThemeState = std::variant<ThemeInitial>;

// The theme mode offered to the whole tree. It follows the system and never changes: the
// application itself is drawn in its light theme.
class ThemeCubit : public StateHolder<ThemeState> {
  Q_OBJECT
public:
  explicit ThemeCubit(QObject* parent = nullptr) : StateHolder<ThemeState>(ThemeInitial{}, parent) {}
  ThemeMode mode() const { return std::get<ThemeInitial>(state()).mode; }
};
