/*
 * Wraps a command's arguments into the JSON body, keyed by the command's name. Both builders fill
 * an ordered object first and pass it to envelope, which puts the response format last.
 */
#include "data/api/apis/command_body.h"

namespace CommandBody {

namespace {
nlohmann::ordered_json envelope(const char* command, nlohmann::ordered_json arguments) {
  arguments["responseFormat"] = "json";
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body[command] = std::move(arguments);
  return body;
}
} // namespace

nlohmann::ordered_json parameters(const char* command,
                                  std::initializer_list<std::pair<std::string, nlohmann::ordered_json>> params) {
  nlohmann::ordered_json arguments = nlohmann::ordered_json::object();
  for (const auto& [name, value] : params)
    arguments[name] = value;
  return envelope(command, std::move(arguments));
}

nlohmann::ordered_json fields(const char* command, std::initializer_list<FieldRecord> records) {
  nlohmann::ordered_json map = nlohmann::ordered_json::object();
  // Records are stored by id, so two with an equal source map end up as one entry.
  for (const auto& record : records)
    map[record.fieldId.toStdString()] = record.fieldMap;
  nlohmann::ordered_json arguments = nlohmann::ordered_json::object();
  arguments["fields"] = std::move(map);
  return envelope(command, std::move(arguments));
}

} // namespace CommandBody
