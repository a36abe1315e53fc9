/*
 * Turns a command's argument object into checked C++ values and throws InputError at the first
 * thing that does not fit. readFields walks the "fields" object, rebuilds each record's source
 * text through fieldSourceText and keeps the record only when the MD5 of that text equals its key.
 * findField and fieldText then search the resulting vector, while textParameter reads straight
 * from the argument object.
 */
#include "command_input.h"

#include "crypto_text.h"

namespace {

std::string bareText(const nlohmann::json& value) {
  if (value.is_string())
    return value.get<std::string>();
  return value.dump(); // null, numbers and booleans as JSON writes them
}

} // namespace

// Texts go in without quotes, so the text "5" and the number 5 give the same source text: {type:
// a, name: b, value: 5}. Spacing and order are part of the digest.
std::string fieldSourceText(const Field& field) {
  std::string text = "{type: " + field.type;
  if (field.target)
    text += ", target: " + *field.target;
  return text + ", name: " + field.name + ", value: " + bareText(field.value) + "}";
}

std::vector<Field> readFields(const nlohmann::json& arguments) {
  const auto fields = arguments.find("fields");
  if (fields == arguments.end() || !fields->is_object())
    throw InputError("\"fields\" must be an object of field records");
  std::vector<Field> out;
  for (const auto& item : fields->items()) {
    // Named references, not a structured binding: clang before 16 cannot capture those.
    const std::string& id = item.key();
    const nlohmann::json& map = item.value();
    if (!map.is_object())
      throw InputError("field " + id + " must be an object");
    const auto text = [&](const char* key) {
      const auto it = map.find(key);
      if (it == map.end() || !it->is_string())
        throw InputError(std::string("field ") + id + " needs a text \"" + key + "\"");
      return it->get<std::string>();
    };
    // A missing "value" becomes JSON null, so its source text ends in "value: null", just as with
    // an explicit null.
    Field field{text("type"), text("name"), map.contains("value") ? map.at("value") : nlohmann::json(), std::nullopt};
    if (map.contains("target"))
      field.target = text("target");
    // The target must be set by now because it is part of the digest. The key, the record's own
    // "id" and the digest must all agree.
    if (text("id") != id || !crypto_text::equalsConstantTime(id, crypto_text::md5Hex(fieldSourceText(field))))
      throw InputError("field id does not match field " + field.name);
    out.push_back(std::move(field));
  }
  return out;
}

// The pointer leads into the vector and lasts only as long as that vector stays unchanged. With
// duplicate names the first record wins.
const Field* findField(const std::vector<Field>& fields, std::string_view name) {
  for (const Field& field : fields)
    if (field.name == name)
      return &field;
  return nullptr;
}

std::string fieldText(const std::vector<Field>& fields, std::string_view name) {
  const Field* field = findField(fields, name);
  if (!field || !field->value.is_string())
    throw InputError("the field \"" + std::string(name) + "\" must be a text");
  return field->value.get<std::string>();
}

std::string textParameter(const nlohmann::json& arguments, std::string_view key) {
  const auto it = arguments.find(key);
  if (it == arguments.end() || !it->is_string())
    throw InputError("\"" + std::string(key) + "\" must be a text");
  return it->get<std::string>();
}
