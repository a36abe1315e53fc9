#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <simdjson.h>
#include <string_view>

// JSON the client writes (command bodies, records written back): the order of keys is
// part of the protocol, so it is built with an order-preserving type.
using Json = nlohmann::ordered_json;

// One value of a parsed reply. Reading replies is the hot path (a long history is megabytes),
// so they are parsed into simdjson's read-only document instead of a tree of nodes.
using JsonValue = simdjson::dom::element;

// A parsed JSON text. Copies share the same immutable document, so a reply can cross to
// a worker thread and back; values taken from root() live as long as one copy does.
class JsonDocument {
public:
  // nullopt when the text is not JSON.
  static std::optional<JsonDocument> parse(std::string_view text);
  // The document of a value the client holds as Json.
  static JsonDocument of(const Json& value);

  JsonValue root() const;

private:
  explicit JsonDocument(std::shared_ptr<const simdjson::dom::document> document) : document_(std::move(document)) {}

  std::shared_ptr<const simdjson::dom::document> document_;
};

// The value as Json, with the kinds of its numbers and the order of its keys kept.
Json toJson(JsonValue value);
