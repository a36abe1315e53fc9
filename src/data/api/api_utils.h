#pragma once

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// One value of a field's source map: a text, an integer, or absent. Absent is written
// as null both in the text form and in the field map.
class SourceValue {
public:
  SourceValue(const char* text) : value_(text) {}
  SourceValue(const QString& text) : value_(text.toStdString()) {}
  SourceValue(int number) : value_(number) {}
  SourceValue(std::nullopt_t) {}
  SourceValue(const std::optional<QString>& text);

  const nlohmann::ordered_json& json() const { return value_; }
  QString text() const; // texts bare, integers in decimal, absent as null

private:
  nlohmann::ordered_json value_;
};

// A source map: keys in the caller's order.
struct SourceEntry {
  QString key;
  SourceValue value;
};
using SourceMap = QList<SourceEntry>;

// A field record of a command's "fields" object.
struct FieldRecord {
  QString fieldId;                 // MD5 of the source map's text form
  nlohmann::ordered_json fieldMap; // id, type, name, value[, target]
};

class ApiUtils {
public:
  // The source map of one setting of the account: {type, name, value}.
  static SourceMap settingSource(const QString& type, const QString& name, const SourceValue& value);
  // The source map holds "type", "name", "value".
  static FieldRecord initiateField(const SourceMap& source);
  // The source map holds "type", "target", "name", "value"; "target" ends the field map.
  static FieldRecord initiateFieldWithTarget(const SourceMap& source);

  // "{type: email, name: email_address, value: X}"
  static QString textForm(const SourceMap& source);
};
