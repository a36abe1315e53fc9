/*
 * Reads three nested records, each calling the next through optionalRecord. A missing inner object
 * becomes an empty record and missing inner texts become empty.
 */
#include "data/models/session_model.h"

SessionCookieRaw SessionCookieRaw::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "cookieRaw");
  return {in.textOr("hash", {}), in.textOr("project", {}), in.textOr("ip", {}), in.textOr("ua", {}),
          in.integerOr("time", 0)};
}

SessionInformationModel SessionInformationModel::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "information");
  return {in.textOr("cookieJar", {}), in.optionalRecord<SessionCookieRaw>("cookieRaw").value_or(SessionCookieRaw{}),
          in.textOr("cookie", {})};
}

SessionModel SessionModel::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "session");
  // Unlike the nested fields, id and status are required: without either, the read throws.
  return {in.text("id"), in.text("status"),
          in.optionalRecord<SessionInformationModel>("information").value_or(SessionInformationModel{})};
}
