// The command input readers on their own, on any JSON arguments, and the cookie header
// parser on any text: bad input is InputError, nothing else.
#include "command_dispatcher.h"
#include "command_input.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  parseCookies(text);
  const nlohmann::json arguments = nlohmann::json::parse(text, nullptr, false);
  if (arguments.is_discarded() || !arguments.is_object())
    return 0;
  try {
    const std::vector<Field> fields = readFields(arguments);
    for (const Field& field : fields)
      if (fieldSourceText(field).empty() || findField(fields, field.name) == nullptr)
        __builtin_trap();
    if (!fields.empty())
      fieldText(fields, fields.front().name);
  } catch (const InputError&) {
  }
  try {
    textParameter(arguments, "username");
  } catch (const InputError&) {
  }
  return 0;
}
