#include "data/models/parameters_model.h"

ParametersModel ParametersModel::fromJson(const Json& json) {
  const JsonObjectReader in(json, "parameter");
  return {in.optionalText("type"), in.optionalText("value")};
}

ParametersModelNum ParametersModelNum::fromJson(const Json& json) {
  const JsonObjectReader in(json, "parameter");
  return {in.optionalText("type"), in.optionalNumber("value")};
}
