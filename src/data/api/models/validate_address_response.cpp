/*
 * Reads the reply to an address check, keeping status and details while msg and checks are read
 * and dropped.
 */
#include "data/api/models/validate_address_response.h"

ValidateAddressDetails ValidateAddressDetails::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "details");
  return {in.text("network"), in.text("address")};
}

Json ValidateAddressDetails::toJson() const {
  return {{"network", toJsonText(network)}, {"address", toJsonText(address)}};
}

ValidateAddressResponse ValidateAddressResponse::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "reply");
  in.checkText("msg", Presence::Optional);
  in.texts("checks", Presence::Optional);
  // A reply without details gets an empty record, so details is never absent in a parsed reply.
  return {in.integer("status"),
          in.optionalRecord<ValidateAddressDetails>("details").value_or(ValidateAddressDetails{})};
}
