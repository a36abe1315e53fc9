#pragma once

#include "data/models/session.h"

#include <QString>
#include <optional>

// The reply of most commands: a status, a message and, on success, the session.
struct MainAppResponse {
  std::optional<Number> status; // 1 success, 0 failure
  std::optional<QString> msg;
  Session session; // the empty session when the reply carries none

  static MainAppResponse fromJson(const Json& json);
  bool operator==(const MainAppResponse&) const = default;
};
