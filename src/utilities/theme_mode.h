#pragma once

// The appearance chosen in the settings, kept in the preference store (utils_stored_values.cpp,
// beside the other stored values): the light theme (the default), the dark one, or whichever
// the desktop prefers.
enum class ThemeMode { Light, Dark, System };

struct ThemeChoice {
  // Nothing stored, or something else (an older or edited value), reads as Light.
  static ThemeMode stored();
  static void store(ThemeMode mode);
};
