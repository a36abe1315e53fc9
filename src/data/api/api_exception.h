#pragma once

#include <QString>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

// The error of a failed command request. Its message is a text (the failure's
// description when no reply came) or the reply body's "status" value (null when the
// body was not a JSON object).
class ApiException : public std::exception {
public:
  explicit ApiException(const QString& description);
  explicit ApiException(nlohmann::ordered_json status);

  const nlohmann::ordered_json& message() const { return message_; }
  // The text itself, or "Error occured exc: " followed by the value's text form.
  QString toString() const;
  const char* what() const noexcept override { return what_.c_str(); }

private:
  nlohmann::ordered_json message_;
  std::string what_;
};
