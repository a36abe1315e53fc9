#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Reading a command's argument object: its field records and its parameters. Bad input
// throws InputError, which the dispatcher answers with HTTP 400 and the message.

struct InputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One field record: the field map under "fields", whose key must be the MD5 of the
// record's source text (type, [target,] name, value), as the client builds it.
struct Field {
  std::string type;
  std::string name;
  nlohmann::json value;
  std::optional<std::string> target;
};

std::vector<Field> readFields(const nlohmann::json& arguments);
const Field* findField(const std::vector<Field>& fields, std::string_view name);
// The field's value as text; InputError when the field is missing or not a text.
std::string fieldText(const std::vector<Field>& fields, std::string_view name);

// A text parameter of the parameter shape; InputError when it is missing or not a text.
std::string textParameter(const nlohmann::json& arguments, std::string_view key);

// The text form the field id is computed from: {type: email, name: email_address, value: x}
std::string fieldSourceText(const Field& field);
