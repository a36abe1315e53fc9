#pragma once

#include "data/models/session.h"

#include <QString>
#include <optional>

// The reply of most commands: a status, a message and, on success, the session.
struct MainAppResponse {
  std::optional<Number> status; // 1 success, 0 failure
  std::optional<QString> msg;
  Session session; // the empty session when the reply carries none

  // Whether the reply carries this status (1 and 1.0 alike); false when it has none.
  bool statusIs(int value) const { return status && *status == Number(value); }
  // What a command answers when it gets no usable reply: status 0, with the message to show.
  static MainAppResponse failure(std::optional<QString> msg = std::nullopt) { return {Number(0), std::move(msg), {}}; }

  static MainAppResponse fromJson(JsonValue json);
  bool operator==(const MainAppResponse&) const = default;
};
