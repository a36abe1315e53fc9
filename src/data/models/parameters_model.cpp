/*
 * Reads type and value pairs, leaving a missing or null member absent and throwing on a wrong
 * type.
 */
#include "data/models/parameters_model.h"

ParametersModel ParametersModel::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "parameter");
  return {in.optionalText("type"), in.optionalText("value")};
}

ParametersModelNum ParametersModelNum::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "parameter");
  return {in.optionalText("type"), in.optionalNumber("value")};
}
