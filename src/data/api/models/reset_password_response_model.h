#pragma once

#include "data/models/json_reader.h"

#include <QString>
#include <optional>

// Where the password-reset code went; checked, not kept.
struct ResetPasswordOtpModel {
  std::optional<QString> received;

  static ResetPasswordOtpModel fromJson(JsonValue json);
  bool operator==(const ResetPasswordOtpModel&) const = default;
};

// The reply of the password-reset code request. Its status is held as a real: 0.5 means
// the code was sent, 0.0 failure.
struct ResetPasswordResponseModel {
  std::optional<double> status;
  std::optional<QString> msg;

  static ResetPasswordResponseModel fromJson(JsonValue json);
  bool operator==(const ResetPasswordResponseModel&) const = default;
};
