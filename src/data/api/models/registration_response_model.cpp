/*
 * Reads the reply of the registration steps together with its list of code results.
 */
#include "data/api/models/registration_response_model.h"

OtpModel OtpModel::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "otps");
  return {in.real("status"), in.text("msg")};
}

RegistrationResponseModel RegistrationResponseModel::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "reply");
  in.checkText("message", Presence::Optional);
  // A missing status stays empty, which differs from a sent 0.0.
  return {in.optionalReal("status"), in.optionalText("msg"), in.records<OtpModel>("otps", Presence::Optional)};
}
