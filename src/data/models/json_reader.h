#pragma once

#include "data/models/json_document.h"
#include "utilities/number.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A reply member that is missing or of another type than its record expects. The message
// names the key and the expected type, never the value: replies carry session data.
class ReadError : public std::runtime_error {
public:
  ReadError(const char* key, const char* expected);
};

// Whether a member that is checked but not kept must be there.
enum class Presence { Required, Optional };

// What a null element of an array of objects stands for.
enum class NullElement { Rejected, EmptyObject };

// Reads the members of one JSON object under the rules every reply record shares:
// - an absent member and a null member are the same thing;
// - "required" members must be present, non-null and of their type; "...Or" members fall back
//   to the given default; "optional..." members stay absent; "check..." members are
//   type-checked and dropped;
// - a member of another type never falls back to a default: it throws ReadError.
// "integer" accepts only JSON integers: 3.0 is a real, and a real is not an integer, because
// the backend writes whole numbers without a fraction and a fraction means it meant a real.
// "number" accepts integers and reals and keeps the kind (Number); "real" accepts both and
// holds a double.
class JsonObjectReader {
public:
  // Throws ReadError when the value is not an object.
  explicit JsonObjectReader(JsonValue value, const char* what = "record");

  // The member, or nothing when it is absent or null.
  std::optional<JsonValue> find(const char* key) const;

  QString text(const char* key) const;
  QString textOr(const char* key, const QString& fallback) const;
  std::optional<QString> optionalText(const char* key) const;
  void checkText(const char* key, Presence presence) const;
  // The same texts as the document's UTF-8, valid while the document lives: for a record
  // that keeps them in a form of its own.
  std::string_view utf8Text(const char* key) const;
  std::optional<std::string_view> optionalUtf8Text(const char* key) const;

  Number number(const char* key) const;
  Number numberOr(const char* key, Number fallback) const;
  std::optional<Number> optionalNumber(const char* key) const;

  double real(const char* key) const;
  double realOr(const char* key, double fallback) const;
  std::optional<double> optionalReal(const char* key) const;
  void checkReal(const char* key, Presence presence) const;

  std::int64_t integer(const char* key) const;
  std::int64_t integerOr(const char* key, std::int64_t fallback) const;
  std::optional<std::int64_t> optionalInteger(const char* key) const;
  void checkInteger(const char* key, Presence presence) const;

  bool boolean(const char* key) const;
  std::optional<bool> optionalBoolean(const char* key) const;

  // A JSON number, or a text that reads fully as a decimal number ("12.5", "-3e4"); anything
  // else, an empty text or trailing characters included, throws.
  double realOrNumericText(const char* key) const;
  void checkRealOrNumericText(const char* key, Presence presence) const;

  QStringList texts(const char* key, Presence presence) const; // absent optional list: empty
  QList<double> reals(const char* key, Presence presence) const;

  // The member as an object; throws when it is absent, null or not an object.
  JsonValue object(const char* key) const;
  // Nothing when absent or null; throws when present and not an object.
  std::optional<JsonValue> optionalObject(const char* key) const;

  // Nested records, read with R::fromJson.
  template <class R> R record(const char* key) const { return R::fromJson(object(key)); }
  template <class R> std::optional<R> optionalRecord(const char* key) const {
    const std::optional<JsonValue> value = optionalObject(key);
    return value ? std::optional<R>(R::fromJson(*value)) : std::nullopt;
  }
  template <class R> void checkRecord(const char* key, Presence presence) const {
    if (presence == Presence::Required)
      R::fromJson(object(key));
    else if (const std::optional<JsonValue> value = optionalObject(key))
      R::fromJson(*value);
  }

  // An array of objects, each element read with `read`, in order. An absent optional list is
  // empty; a null element is rejected unless the record says it stands for an empty object.
  template <class Reader>
  auto objects(const char* key, Presence presence, Reader read, NullElement nulls = NullElement::Rejected) const
      -> QList<decltype(read(std::declval<JsonValue>()))> {
    QList<decltype(read(std::declval<JsonValue>()))> out;
    const std::optional<simdjson::dom::array> array = arrayMember(key, presence);
    if (!array)
      return out;
    out.reserve(static_cast<qsizetype>(array->size()));
    for (const JsonValue element : *array)
      out.append(read(objectElement(key, element, nulls)));
    return out;
  }
  template <class R>
  QList<R> records(const char* key, Presence presence, NullElement nulls = NullElement::Rejected) const {
    return objects(
        key, presence, [](JsonValue element) { return R::fromJson(element); }, nulls);
  }
  template <class R> void checkRecords(const char* key, Presence presence) const {
    if (const std::optional<simdjson::dom::array> array = arrayMember(key, presence))
      for (const JsonValue element : *array)
        R::fromJson(objectElement(key, element, NullElement::Rejected));
  }

private:
  struct Member {
    std::uint32_t tag; // keyTag(key): most keys that differ differ here, without a memcmp
    std::string_view key;
    JsonValue value;
  };

  JsonValue required(const char* key, const char* expected) const;
  // required() for a required member, find() for an optional one.
  std::optional<JsonValue> lookup(const char* key, Presence presence, const char* expected) const;
  std::optional<simdjson::dom::array> arrayMember(const char* key, Presence presence) const;
  static JsonValue objectElement(const char* key, JsonValue element, NullElement nulls);

  // The members in reply order, read out of the document once: a record asks for each of
  // them, and a plain list is far quicker to search than the document's own object.
  QVarLengthArray<Member, 32> members_;
};

// The member of a value that may not be an object: nothing when it is not one, or when the
// member is absent or null.
std::optional<JsonValue> memberOf(JsonValue value, const char* key);

// Writing records back: texts as UTF-8 JSON strings, absent values as null.
Json toJsonText(const QString& text);
Json toJsonText(const std::optional<QString>& text);
