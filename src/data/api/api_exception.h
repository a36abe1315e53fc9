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
  // What went wrong, for a caller that answers each case differently (a retry after a time-out
  // but not after a refusal, say). Every kind has the same message rules.
  enum class Kind {
    Rejected,    // the backend answered with a status other than 200 (outside 200 to 299 for postData)
    Refused,     // the connection was refused, or the backend's certificate was not trusted
    Unreachable, // no route to the backend: unknown host, network down, connection dropped
    TimedOut,    // nothing arrived within the transfer timeout
    Unreadable,  // a reply that could not be read: not HTTP, or a 200 whose body is not the record asked for
    Dropped,     // the session that sent the request ended before its answer came: nothing of it is used
  };

  ApiException(const QString& description, Kind kind);
  explicit ApiException(nlohmann::ordered_json status);

  Kind kind() const { return kind_; }
  const nlohmann::ordered_json& message() const { return message_; }
  // The text itself, or "Error occured exc: " followed by the value's text form.
  QString toString() const;
  const char* what() const noexcept override { return what_.c_str(); }

private:
  Kind kind_;
  nlohmann::ordered_json message_;
  std::string what_;
};
