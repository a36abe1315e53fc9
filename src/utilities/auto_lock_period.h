#pragma once

#include <array>

// How long the window may stay without input before it locks, kept in the preference store
// (utils_stored_values.cpp, beside the other stored values).
struct AutoLockPeriod {
  // The periods on offer, in minutes; 0 is never.
  static constexpr std::array<int, 5> Choices{0, 1, 5, 15, 60};
  static constexpr int DefaultMinutes = 5;

  // Something else stored (an older or edited value) reads as the default.
  static int stored();
  static void store(int minutes);
};
