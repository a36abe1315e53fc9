#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// What a command handler answers: the HTTP status, the JSON body and cookies to set
// (each a whole Set-Cookie value).
struct CommandReply {
  CommandReply() = default;
  CommandReply(int status, nlohmann::ordered_json json, std::vector<std::string> cookies = {})
      : httpStatus(status), body(std::move(json)), setCookies(std::move(cookies)) {}
  // A reply written out once and sent as it stands (replies that never change).
  static CommandReply serialized(int status, std::string text) {
    CommandReply reply;
    reply.httpStatus = status;
    reply.serializedBody = std::move(text);
    return reply;
  }

  int httpStatus = 200;
  nlohmann::ordered_json body;
  std::vector<std::string> setCookies;
  std::string serializedBody; // when set, sent instead of body
};

// A logical failure: HTTP 200 with status 0 and a message the client shows.
inline CommandReply failureReply(const std::string& msg) {
  return {200, {{"status", 0}, {"msg", msg}}, {}};
}

// Bad input or an unusable session: the body says why, in the same shape.
inline CommandReply errorReply(int httpStatus, const std::string& msg) {
  return {httpStatus, {{"status", 0}, {"msg", msg}}, {}};
}
