/*
 * Reads the members of a JSON object as typed values, throwing a ReadError that names the member
 * when one has the wrong kind. The constructor lists the members once; each accessor then looks
 * its key up with find() and passes the value to the converter for its kind. Null counts as absent
 * throughout, which is an error for required members and the fallback or nullopt for optional
 * ones. Keys and values are views into the parsed document, so that document must outlive the
 * reader.
 */
#include "data/models/json_reader.h"

#include "data/models/shared_texts.h"

#include <charconv>
#include <cmath>

namespace {

std::string describe(const char* key, const char* expected) {
  return std::string("reply member \"") + key + "\": expected " + expected;
}

// The whole text must be a finite decimal: "12.5" and "1e3" parse, while "", "12.5 ", "+1", "1,5"
// and "nan" give nullopt. from_chars ignores the locale, so the point is the decimal sign on every
// system.
std::optional<double> parseDecimal(std::string_view text) {
  double parsed = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, parsed, std::chars_format::general);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(parsed))
    return std::nullopt;
  return parsed;
}

// Callers have checked the kind first.
std::string_view textOf(JsonValue value) {
  return value.get_string().value_unsafe();
}

// simdjson converts integers here too, so is_number() is a sufficient check; integers beyond 53
// bits may be rounded.
double realOf(JsonValue value) {
  return value.get_double().value_unsafe();
}

// The member's value as each kind, or a ReadError naming the member.

std::string_view utf8Value(const char* key, JsonValue value) {
  if (!value.is_string())
    throw ReadError(key, "a text");
  return textOf(value);
}

QString textValue(const char* key, JsonValue value) {
  return SharedTexts::text(utf8Value(key, value));
}

Number numberValue(const char* key, JsonValue value) {
  // Integers are tried first because a double would round large ones: 9007199254740993 would
  // become 9007199254740992. A value written as 5.0 is a double to simdjson and takes the second
  // path.
  if (value.is_int64())
    return Number(value.get_int64().value_unsafe());
  // An unsigned integer beyond the 64-bit signed range cannot be a whole number here.
  if (value.is_number())
    return Number(realOf(value));
  throw ReadError(key, "a number");
}

double realValue(const char* key, JsonValue value) {
  if (!value.is_number())
    throw ReadError(key, "a number");
  return realOf(value);
}

std::int64_t integerValue(const char* key, JsonValue value) {
  // There is no conversion: 1.0, "1" and integers above the signed 64-bit range all throw.
  if (!value.is_int64())
    throw ReadError(key, "an integer");
  return value.get_int64().value_unsafe();
}

bool booleanValue(const char* key, JsonValue value) {
  if (!value.is_bool())
    throw ReadError(key, "a boolean");
  return value.get_bool().value_unsafe();
}

JsonValue objectValue(const char* key, JsonValue value) {
  if (!value.is_object())
    throw ReadError(key, "an object");
  return value;
}

double realOrNumericTextValue(const char* key, JsonValue value) {
  if (value.is_number())
    return realOf(value);
  // A text that does not parse falls through to the same error as a wrong kind.
  if (value.is_string())
    if (const auto parsed = parseDecimal(textOf(value)))
      return *parsed;
  throw ReadError(key, "a number or a numeric text");
}

// The key's length, first and last bytes.
std::uint32_t keyTag(std::string_view key) {
  // front() and back() need at least one byte.
  if (key.empty())
    return 0;
  // For "coin" the length 4, 'c' (0x63) and 'n' (0x6E) give 0x0004636E. The casts through unsigned
  // char keep bytes above 0x7F from being sign-extended over the length bits.
  return static_cast<std::uint32_t>(key.size()) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(key.front())) << 8 |
         static_cast<unsigned char>(key.back());
}

template <class T, class Convert>
std::optional<T> optionalOf(const char* key, const std::optional<JsonValue>& value, Convert convert) {
  // Only an absent value gives nullopt; a present one of the wrong kind still throws from convert.
  return value ? std::optional<T>(convert(key, *value)) : std::nullopt;
}

} // namespace

ReadError::ReadError(const char* key, const char* expected) : std::runtime_error(describe(key, expected)) {}

JsonObjectReader::JsonObjectReader(JsonValue value, const char* what) {
  simdjson::dom::object object;
  // Here the error names what, the caller's word for the whole object, since there is no member to
  // name.
  if (value.get_object().get(object) != simdjson::SUCCESS)
    throw ReadError(what, "an object");
  for (const simdjson::dom::key_value_pair member : object)
    members_.append({keyTag(member.key), member.key, member.value});
}

std::optional<JsonValue> JsonObjectReader::find(const char* key) const {
  // A key written twice means its last value, as most JSON readers take it: the search
  // runs from the end.
  const std::string_view wanted(key);
  // Comparing tags first rejects many keys with one integer comparison. Different keys can share a
  // tag, as "coin" and "corn" do, so the full key is compared as well.
  const std::uint32_t tag = keyTag(wanted);
  for (auto member = members_.crbegin(); member != members_.crend(); ++member)
    if (member->tag == tag && member->key == wanted)
      return member->value.is_null() ? std::nullopt : std::optional<JsonValue>(member->value);
  return std::nullopt;
}

JsonValue JsonObjectReader::required(const char* key, const char* expected) const {
  const std::optional<JsonValue> value = find(key);
  // A missing or null member gives the same message as one of the wrong kind.
  if (!value)
    throw ReadError(key, expected);
  return *value;
}

std::optional<JsonValue> JsonObjectReader::lookup(const char* key, Presence presence, const char* expected) const {
  return presence == Presence::Required ? required(key, expected) : find(key);
}

// --- Texts ---------------------------------------------------------------------------

QString JsonObjectReader::text(const char* key) const {
  return textValue(key, required(key, "a text"));
}

QString JsonObjectReader::textOr(const char* key, const QString& fallback) const {
  // The fallback stands in for a missing or null member only; an empty text is returned as it is.
  return optionalText(key).value_or(fallback);
}

std::optional<QString> JsonObjectReader::optionalText(const char* key) const {
  return optionalOf<QString>(key, find(key), textValue);
}

void JsonObjectReader::checkText(const char* key, Presence presence) const {
  // Checks the kind without building a QString, for members whose value is not needed.
  const std::optional<JsonValue> value = lookup(key, presence, "a text");
  if (value && !value->is_string())
    throw ReadError(key, "a text");
}

std::string_view JsonObjectReader::utf8Text(const char* key) const {
  // The view points into the document, so a caller that keeps the text longer must copy it.
  return utf8Value(key, required(key, "a text"));
}

std::optional<std::string_view> JsonObjectReader::optionalUtf8Text(const char* key) const {
  return optionalOf<std::string_view>(key, find(key), utf8Value);
}

// --- Numbers -------------------------------------------------------------------------

Number JsonObjectReader::number(const char* key) const {
  return numberValue(key, required(key, "a number"));
}

Number JsonObjectReader::numberOr(const char* key, Number fallback) const {
  return optionalNumber(key).value_or(fallback);
}

std::optional<Number> JsonObjectReader::optionalNumber(const char* key) const {
  return optionalOf<Number>(key, find(key), numberValue);
}

double JsonObjectReader::real(const char* key) const {
  return realValue(key, required(key, "a number"));
}

double JsonObjectReader::realOr(const char* key, double fallback) const {
  return optionalReal(key).value_or(fallback);
}

std::optional<double> JsonObjectReader::optionalReal(const char* key) const {
  return optionalOf<double>(key, find(key), realValue);
}

void JsonObjectReader::checkReal(const char* key, Presence presence) const {
  // The result is dropped; the call is made for the ReadError it throws on a wrong kind.
  if (const auto value = lookup(key, presence, "a number"))
    realValue(key, *value);
}

std::int64_t JsonObjectReader::integer(const char* key) const {
  return integerValue(key, required(key, "an integer"));
}

std::int64_t JsonObjectReader::integerOr(const char* key, std::int64_t fallback) const {
  return optionalInteger(key).value_or(fallback);
}

std::optional<std::int64_t> JsonObjectReader::optionalInteger(const char* key) const {
  return optionalOf<std::int64_t>(key, find(key), integerValue);
}

void JsonObjectReader::checkInteger(const char* key, Presence presence) const {
  if (const auto value = lookup(key, presence, "an integer"))
    integerValue(key, *value);
}

double JsonObjectReader::realOrNumericText(const char* key) const {
  return realOrNumericTextValue(key, required(key, "a number or a numeric text"));
}

void JsonObjectReader::checkRealOrNumericText(const char* key, Presence presence) const {
  if (const auto value = lookup(key, presence, "a number or a numeric text"))
    realOrNumericTextValue(key, *value);
}

// --- Flags ---------------------------------------------------------------------------

bool JsonObjectReader::boolean(const char* key) const {
  return booleanValue(key, required(key, "a boolean"));
}

std::optional<bool> JsonObjectReader::optionalBoolean(const char* key) const {
  return optionalOf<bool>(key, find(key), booleanValue);
}

// --- Objects and arrays --------------------------------------------------------------

JsonValue JsonObjectReader::object(const char* key) const {
  return objectValue(key, required(key, "an object"));
}

std::optional<JsonValue> JsonObjectReader::optionalObject(const char* key) const {
  return optionalOf<JsonValue>(key, find(key), objectValue);
}

std::optional<simdjson::dom::array> JsonObjectReader::arrayMember(const char* key, Presence presence) const {
  // Required makes lookup() throw on an absent member, so nullopt below is possible for optional
  // ones only.
  const std::optional<JsonValue> value = lookup(key, presence, "an array");
  if (!value)
    return std::nullopt;
  simdjson::dom::array array;
  if (value->get_array().get(array) != simdjson::SUCCESS)
    throw ReadError(key, "an array");
  return array;
}

JsonValue JsonObjectReader::objectElement(const char* key, JsonValue element, NullElement nulls) {
  // The document is static because the returned value points into it; the root of a local document
  // would dangle after the return.
  static const JsonDocument emptyObject = JsonDocument::of(Json::object());
  if (element.is_null() && nulls == NullElement::EmptyObject)
    return emptyObject.root();
  // A null element also ends here unless the caller asked for NullElement::EmptyObject.
  if (!element.is_object())
    throw ReadError(key, "an array of objects");
  return element;
}

QStringList JsonObjectReader::texts(const char* key, Presence presence) const {
  QStringList out;
  // An absent optional member gives an empty list, which callers cannot tell from an empty array.
  if (const auto array = arrayMember(key, presence)) {
    // The size only reserves room, as simdjson caps the count it reports for very large arrays;
    // the loop visits each element regardless.
    out.reserve(static_cast<qsizetype>(array->size()));
    for (const JsonValue element : *array) {
      // Tested before textValue() so that the message speaks of an array of texts rather than a
      // single text.
      if (!element.is_string())
        throw ReadError(key, "an array of texts");
      out.append(textValue(key, element));
    }
  }
  return out;
}

QList<double> JsonObjectReader::reals(const char* key, Presence presence) const {
  QList<double> out;
  if (const auto array = arrayMember(key, presence)) {
    out.reserve(static_cast<qsizetype>(array->size()));
    for (const JsonValue element : *array) {
      // One element of another kind, null included, fails the whole list instead of being skipped.
      if (!element.is_number())
        throw ReadError(key, "an array of numbers");
      out.append(realOf(element));
    }
  }
  return out;
}

std::optional<JsonValue> memberOf(JsonValue value, const char* key) {
  // A value that is not an object gives nullopt instead of the constructor's ReadError. Each call
  // lists all members anew, so several lookups in one object are cheaper through a single reader.
  return value.is_object() ? JsonObjectReader(value).find(key) : std::nullopt;
}

Json toJsonText(const QString& text) {
  // toStdString() gives UTF-8, the encoding Json expects of its texts.
  return text.toStdString();
}

Json toJsonText(const std::optional<QString>& text) {
  // An absent text is written as null, an empty one as "".
  return text ? toJsonText(*text) : Json();
}
