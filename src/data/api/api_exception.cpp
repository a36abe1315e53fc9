/*
 * Holds a failed command's message as JSON and renders its text once, at construction, so that
 * what() can return a pointer into a stored string.
 */
#include "data/api/api_exception.h"

#include "utilities/number.h"

namespace {
QString valueText(const nlohmann::ordered_json& value) {
  if (value.is_null())
    return QStringLiteral("null");
  if (const auto number = Number::fromJson(value))
    return number->toText();
  return QString::fromStdString(value.dump());
}
} // namespace

// message_ is declared before what_, so it is already set when toString() reads it here.
ApiException::ApiException(const QString& description, Kind kind)
    : kind_(kind), message_(description.toStdString()), what_(toString().toStdString()) {}

ApiException::ApiException(nlohmann::ordered_json status)
    : kind_(Kind::Rejected), message_(std::move(status)), what_(toString().toStdString()) {}

QString ApiException::toString() const {
  if (message_.is_string())
    return QString::fromStdString(message_.get<std::string>());
  return QStringLiteral("Error occured exc: ") + valueText(message_);
}
