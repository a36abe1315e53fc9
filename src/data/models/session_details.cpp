/*
 * Reads the account parameters, each a small object under its own key. Kept ones go through two
 * lambdas that differ only in the value's type, and the rest are parsed and dropped, so a
 * malformed parameter throws even if it is not kept.
 */
#include "data/models/session_details.h"

namespace {

// Parameters the backend sends that no page reads; they are still checked.
constexpr const char* unkeptTextParameters[] = {
    "email_address",        "mobile_number",    "first_name", "last_name",       "device_id",
    "country_of_residency", "country_of_birth", "Profession", "face_biometrics", "fingerprint_biometrics"};
constexpr const char* unkeptNumberParameters[] = {"allow_request_from_any", "protect_posts"};

} // namespace

SessionDetails SessionDetails::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "details");
  // A missing key yields a parameter that is present with both fields absent.
  const auto text = [&in](const char* key) {
    return in.optionalRecord<ParametersModel>(key).value_or(ParametersModel{});
  };
  const auto num = [&in](const char* key) {
    return in.optionalRecord<ParametersModelNum>(key).value_or(ParametersModelNum{});
  };
  for (const char* key : unkeptTextParameters)
    in.checkRecord<ParametersModel>(key, Presence::Optional);
  for (const char* key : unkeptNumberParameters)
    in.checkRecord<ParametersModelNum>(key, Presence::Optional);
  // The values fill the struct by position, so this order must follow its declaration.
  return {text("user_name"),
          text("passcode"),
          text("contacts"),
          text("preferred_language"),
          text("twofa_auth"),
          text("fcm_token"),
          num("price_changes_notifications"),
          num("news_notifications"),
          num("promotions_notifications")};
}
