#pragma once

#include "data/models/parameters_model.h"

#include <optional>

// The account parameters of a session. A member is absent only in a session that came
// without details; read details give every member, with an empty parameter where the key
// was missing, so pages test a parameter's value rather than its presence.
struct SessionDetails {
  std::optional<ParametersModel> userName;
  std::optional<ParametersModel> passcode;
  std::optional<ParametersModel> contacts;
  std::optional<ParametersModel> preferredLanguage;
  std::optional<ParametersModel> twofaAuth; // "0" or "1"
  std::optional<ParametersModel> fcmToken;
  std::optional<ParametersModelNum> priceChangesNotifications;
  std::optional<ParametersModelNum> newsNotifications;
  std::optional<ParametersModelNum> promotionsNotifications;

  static SessionDetails fromJson(JsonValue json);
  bool operator==(const SessionDetails&) const = default;
};
