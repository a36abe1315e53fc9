#pragma once

#include "data/api/api_utils.h"

#include <QString>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

// Builders of the command envelope: {command: {...arguments, "responseFormat": "json"}}.
namespace CommandBody {

// Parameter shape: the parameters in the given order, then "responseFormat".
nlohmann::ordered_json parameters(const char* command,
                                  std::initializer_list<std::pair<std::string, nlohmann::ordered_json>> params);

// Fields shape: "fields" holding each record's field map under its field id, in order.
nlohmann::ordered_json fields(const char* command, std::initializer_list<FieldRecord> records);

inline nlohmann::ordered_json text(const QString& value) {
  return value.toStdString();
}

} // namespace CommandBody
