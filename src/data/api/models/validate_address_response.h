#pragma once

#include "data/models/json_reader.h"

#include <QString>
#include <cstdint>
#include <optional>

struct ValidateAddressDetails {
  QString network; // name of the currency whose network the address belongs to
  QString address;

  static ValidateAddressDetails fromJson(JsonValue json);
  Json toJson() const;
  bool operator==(const ValidateAddressDetails&) const = default;
};

struct ValidateAddressResponse {
  std::int64_t status = 0;                       // 0: not a valid address; anything else: valid
  std::optional<ValidateAddressDetails> details; // absent only when the check could not be made

  static ValidateAddressResponse fromJson(JsonValue json);
  bool operator==(const ValidateAddressResponse&) const = default;
};
