#pragma once

#include "data/models/json_reader.h"

#include <cstdint>

struct UsernameAvailabilityResponse {
  std::int64_t status = 0; // 1: no account holds the name; 0: taken, or the check failed

  static UsernameAvailabilityResponse fromJson(JsonValue json);
  bool operator==(const UsernameAvailabilityResponse&) const = default;
};
