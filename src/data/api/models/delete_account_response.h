#pragma once

#include "data/models/json_reader.h"

#include <QString>
#include <cstdint>

// The result of closing an account or of recovering a closed one.
struct DeleteAccountResponse {
  std::int64_t status = 0; // 1 success, 0 failure
  QString msg;
  QString error;

  static DeleteAccountResponse fromJson(JsonValue json);
  Json toJson() const; // status and msg
  bool operator==(const DeleteAccountResponse&) const = default;
};
