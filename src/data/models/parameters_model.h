#pragma once

#include "data/models/json_reader.h"

#include <QString>
#include <optional>

// One account parameter with a text value, such as the username or the passcode.
struct ParametersModel {
  std::optional<QString> type;
  std::optional<QString> value;

  static ParametersModel fromJson(JsonValue json);
  bool operator==(const ParametersModel&) const = default;
};

// One account parameter with a numeric value, such as a notification switch (1 when on).
struct ParametersModelNum {
  std::optional<QString> type;
  std::optional<Number> value;

  static ParametersModelNum fromJson(JsonValue json);
  bool operator==(const ParametersModelNum&) const = default;
};
