/*
 * Reads the availability reply, keeping its status and checking msg and username without storing
 * them.
 */
#include "data/api/models/username_availability_response.h"

UsernameAvailabilityResponse UsernameAvailabilityResponse::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "reply");
  in.checkText("msg", Presence::Optional);
  in.checkText("username", Presence::Required);
  return {in.integer("status")};
}
