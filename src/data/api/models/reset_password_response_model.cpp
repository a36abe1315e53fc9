/*
 * Reads the reply to a password-reset code request.
 */
#include "data/api/models/reset_password_response_model.h"

ResetPasswordOtpModel ResetPasswordOtpModel::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "otps");
  return {in.optionalText("received")};
}

ResetPasswordResponseModel ResetPasswordResponseModel::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "reply");
  // The nested record is checked but not kept; status and msg alone reach the result.
  in.checkRecord<ResetPasswordOtpModel>("otps", Presence::Optional);
  return {in.optionalReal("status"), in.optionalText("msg")};
}
