/*
 * Turns a source map into the field record that a command carries. The map's text form is hashed
 * into the record's id, while the JSON map is filled by key lookup, so the caller's entry order
 * changes the id but not the layout of the map.
 */
#include "data/api/api_utils.h"

#include "utilities/utils.h"

#include <QStringList>

SourceValue::SourceValue(const std::optional<QString>& text) {
  if (text)
    value_ = text->toStdString();
}

QString SourceValue::text() const {
  if (value_.is_null())
    return QStringLiteral("null");
  if (value_.is_string())
    return QString::fromStdString(value_.get<std::string>());
  return QString::fromStdString(value_.dump());
}

namespace {
// The first entry with the key wins; a missing key gives nullptr, which valueOf turns into JSON
// null.
const SourceValue* find(const SourceMap& source, const char* key) {
  for (const auto& entry : source)
    if (entry.key == QLatin1String(key))
      return &entry.value;
  return nullptr;
}

nlohmann::ordered_json valueOf(const SourceMap& source, const char* key) {
  const SourceValue* value = find(source, key);
  return value ? value->json() : nlohmann::ordered_json();
}

FieldRecord buildRecord(const SourceMap& source, bool withTarget) {
  // The hash covers the whole source map, so even an entry that the field map leaves out changes
  // the id.
  const QString id = Utils::generateMd5(ApiUtils::textForm(source));
  nlohmann::ordered_json map = nlohmann::ordered_json::object();
  map["id"] = id.toStdString();
  map["type"] = valueOf(source, "type");
  map["name"] = valueOf(source, "name");
  map["value"] = valueOf(source, "value");
  if (withTarget)
    map["target"] = valueOf(source, "target");
  return {id, std::move(map)};
}
} // namespace

// Keys and values are joined without quotes or escapes. Changing a separator here would change
// every field id.
QString ApiUtils::textForm(const SourceMap& source) {
  QStringList entries;
  entries.reserve(source.size());
  for (const auto& entry : source)
    entries.append(entry.key + QStringLiteral(": ") + entry.value.text());
  return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
}

SourceMap ApiUtils::settingSource(const QString& type, const QString& name, const SourceValue& value) {
  SourceMap source;
  source.append({QStringLiteral("type"), type});
  source.append({QStringLiteral("name"), name});
  source.append({QStringLiteral("value"), value});
  return source;
}

FieldRecord ApiUtils::initiateField(const SourceMap& source) {
  return buildRecord(source, false);
}

FieldRecord ApiUtils::initiateFieldWithTarget(const SourceMap& source) {
  return buildRecord(source, true);
}
