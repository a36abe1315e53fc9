/*
 * Reads the reply to closing or recovering an account; only the status must be present.
 */
#include "data/api/models/delete_account_response.h"

DeleteAccountResponse DeleteAccountResponse::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "reply");
  return {in.integer("status"), in.textOr("msg", {}), in.textOr("error", {})};
}

Json DeleteAccountResponse::toJson() const {
  // The error text is left out, so it is lost when a written reply is read back.
  return {{"status", status}, {"msg", toJsonText(msg)}};
}
