#pragma once

#include "data/models/json_reader.h"

#include <QList>
#include <QString>
#include <optional>

// One code the backend sent during registration.
struct OtpModel {
  double status = 0;
  QString msg;

  static OtpModel fromJson(JsonValue json);
  bool operator==(const OtpModel&) const = default;
};

// The reply of the registration steps. Its status is held as a real; 1.0 equals 1.
struct RegistrationResponseModel {
  std::optional<double> status; // 1.0 success, 0.0 failure
  std::optional<QString> msg;
  QList<OtpModel> otps;

  static RegistrationResponseModel fromJson(JsonValue json);
  bool operator==(const RegistrationResponseModel&) const = default;
};
