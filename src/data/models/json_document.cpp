#include "data/models/json_document.h"

std::optional<JsonDocument> JsonDocument::parse(std::string_view text) {
  simdjson::dom::parser parser;
  auto document = std::make_shared<simdjson::dom::document>();
  const simdjson::error_code error = parser.parse_into_document(*document, text.data(), text.size()).error();
  if (error == simdjson::SUCCESS)
    return JsonDocument(std::move(document));
  // simdjson refuses integers beyond 64 bits, which a reply may still carry (an amount in
  // a token's smallest unit). Such a text is read by the general parser, which keeps them
  // as reals, and written back in that form.
  if (error == simdjson::NUMBER_ERROR) {
    const Json general = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!general.is_discarded())
      return of(general);
  }
  return std::nullopt;
}

JsonDocument JsonDocument::of(const Json& value) {
  // Json writes only what it can read back.
  return parse(value.dump()).value();
}

JsonValue JsonDocument::root() const {
  return document_->root();
}

Json toJson(JsonValue value) {
  using Type = simdjson::dom::element_type;
  switch (value.type()) {
  case Type::OBJECT: {
    Json out = Json::object();
    const simdjson::dom::object object = value;
    for (const simdjson::dom::key_value_pair member : object)
      out[std::string(member.key)] = toJson(member.value);
    return out;
  }
  case Type::ARRAY: {
    Json out = Json::array();
    const simdjson::dom::array array = value;
    for (const JsonValue element : array)
      out.push_back(toJson(element));
    return out;
  }
  case Type::STRING:
    return std::string(value.get_string().value_unsafe());
  case Type::INT64:
    return value.get_int64().value_unsafe();
  case Type::UINT64:
    return value.get_uint64().value_unsafe();
  case Type::DOUBLE:
    return value.get_double().value_unsafe();
  case Type::BOOL:
    return value.get_bool().value_unsafe();
  case Type::NULL_VALUE:
    break;
  }
  return nullptr;
}
