/*
 * Turns a reply object into its record; a member of the wrong type throws.
 */
#include "data/models/main_app_response.h"

MainAppResponse MainAppResponse::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "reply");
  return {in.optionalNumber("status"), in.optionalText("msg"),
          in.optionalRecord<Session>("session").value_or(Session{})};
}
