#include "data/models/json_reader.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::string describe(const char* key, const char* expected) {
  return std::string("reply member \"") + key + "\": expected " + expected;
}

// An unsigned JSON integer beyond the 64-bit signed range cannot be a whole number here.
bool fitsInteger(const Json& value) {
  return !value.is_number_unsigned() ||
         value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
}

std::optional<double> parseDecimal(const std::string& text) {
  double parsed = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, parsed, std::chars_format::general);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(parsed))
    return std::nullopt;
  return parsed;
}

} // namespace

ReadError::ReadError(const char* key, const char* expected) : std::runtime_error(describe(key, expected)) {}

JsonObjectReader::JsonObjectReader(const Json& value, const char* what) : value_(value) {
  if (!value.is_object())
    throw ReadError(what, "an object");
}

const Json* JsonObjectReader::find(const char* key) const {
  const auto it = value_.find(key);
  return it == value_.end() || it->is_null() ? nullptr : &*it;
}

const Json* JsonObjectReader::required(const char* key, const char* expected) const {
  const Json* value = find(key);
  if (!value)
    throw ReadError(key, expected);
  return value;
}

// --- Texts ---------------------------------------------------------------------------

QString JsonObjectReader::text(const char* key) const {
  const Json* value = required(key, "a text");
  if (!value->is_string())
    throw ReadError(key, "a text");
  return QString::fromStdString(value->get_ref<const std::string&>());
}

QString JsonObjectReader::textOr(const char* key, const QString& fallback) const {
  return optionalText(key).value_or(fallback);
}

std::optional<QString> JsonObjectReader::optionalText(const char* key) const {
  return find(key) ? std::optional<QString>(text(key)) : std::nullopt;
}

void JsonObjectReader::checkText(const char* key, Presence presence) const {
  const Json* value = presence == Presence::Required ? required(key, "a text") : find(key);
  if (value && !value->is_string())
    throw ReadError(key, "a text");
}

// --- Numbers -------------------------------------------------------------------------

Number JsonObjectReader::number(const char* key) const {
  const Json* value = required(key, "a number");
  if (!value->is_number())
    throw ReadError(key, "a number");
  if (!fitsInteger(*value))
    return Number(value->get<double>());
  return *Number::fromJson(*value);
}

Number JsonObjectReader::numberOr(const char* key, Number fallback) const {
  return optionalNumber(key).value_or(fallback);
}

std::optional<Number> JsonObjectReader::optionalNumber(const char* key) const {
  return find(key) ? std::optional<Number>(number(key)) : std::nullopt;
}

double JsonObjectReader::real(const char* key) const {
  const Json* value = required(key, "a number");
  if (!value->is_number())
    throw ReadError(key, "a number");
  return value->get<double>();
}

double JsonObjectReader::realOr(const char* key, double fallback) const {
  return optionalReal(key).value_or(fallback);
}

std::optional<double> JsonObjectReader::optionalReal(const char* key) const {
  return find(key) ? std::optional<double>(real(key)) : std::nullopt;
}

void JsonObjectReader::checkReal(const char* key, Presence presence) const {
  if (presence == Presence::Required || find(key))
    real(key);
}

std::int64_t JsonObjectReader::integer(const char* key) const {
  const Json* value = required(key, "an integer");
  if (!value->is_number_integer() || !fitsInteger(*value))
    throw ReadError(key, "an integer");
  return value->get<std::int64_t>();
}

std::int64_t JsonObjectReader::integerOr(const char* key, std::int64_t fallback) const {
  return optionalInteger(key).value_or(fallback);
}

std::optional<std::int64_t> JsonObjectReader::optionalInteger(const char* key) const {
  return find(key) ? std::optional<std::int64_t>(integer(key)) : std::nullopt;
}

void JsonObjectReader::checkInteger(const char* key, Presence presence) const {
  if (presence == Presence::Required || find(key))
    integer(key);
}

double JsonObjectReader::realOrNumericText(const char* key) const {
  const Json* value = required(key, "a number or a numeric text");
  if (value->is_number())
    return value->get<double>();
  if (value->is_string())
    if (const auto parsed = parseDecimal(value->get_ref<const std::string&>()))
      return *parsed;
  throw ReadError(key, "a number or a numeric text");
}

void JsonObjectReader::checkRealOrNumericText(const char* key, Presence presence) const {
  if (presence == Presence::Required || find(key))
    realOrNumericText(key);
}

// --- Flags ---------------------------------------------------------------------------

bool JsonObjectReader::boolean(const char* key) const {
  const Json* value = required(key, "a boolean");
  if (!value->is_boolean())
    throw ReadError(key, "a boolean");
  return value->get<bool>();
}

std::optional<bool> JsonObjectReader::optionalBoolean(const char* key) const {
  return find(key) ? std::optional<bool>(boolean(key)) : std::nullopt;
}

// --- Objects and arrays --------------------------------------------------------------

const Json& JsonObjectReader::object(const char* key) const {
  const Json* value = required(key, "an object");
  if (!value->is_object())
    throw ReadError(key, "an object");
  return *value;
}

const Json* JsonObjectReader::optionalObject(const char* key) const {
  return find(key) ? &object(key) : nullptr;
}

const Json* JsonObjectReader::arrayMember(const char* key, Presence presence) const {
  const Json* value = presence == Presence::Required ? required(key, "an array") : find(key);
  if (value && !value->is_array())
    throw ReadError(key, "an array");
  return value;
}

const Json& JsonObjectReader::objectElement(const char* key, const Json& element, NullElement nulls) {
  static const Json emptyObject = Json::object();
  if (element.is_null() && nulls == NullElement::EmptyObject)
    return emptyObject;
  if (!element.is_object())
    throw ReadError(key, "an array of objects");
  return element;
}

QStringList JsonObjectReader::texts(const char* key, Presence presence) const {
  QStringList out;
  if (const Json* array = arrayMember(key, presence)) {
    out.reserve(static_cast<qsizetype>(array->size()));
    for (const Json& element : *array) {
      if (!element.is_string())
        throw ReadError(key, "an array of texts");
      out.append(QString::fromStdString(element.get_ref<const std::string&>()));
    }
  }
  return out;
}

QList<double> JsonObjectReader::reals(const char* key, Presence presence) const {
  QList<double> out;
  if (const Json* array = arrayMember(key, presence)) {
    out.reserve(static_cast<qsizetype>(array->size()));
    for (const Json& element : *array) {
      if (!element.is_number())
        throw ReadError(key, "an array of numbers");
      out.append(element.get<double>());
    }
  }
  return out;
}

Json toJsonText(const QString& text) {
  return text.toStdString();
}

Json toJsonText(const std::optional<QString>& text) {
  return text ? toJsonText(*text) : Json();
}
