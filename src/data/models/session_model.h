#pragma once

#include "data/models/json_reader.h"

#include <QString>
#include <cstdint>

// The cookie details of another open session of the same account.
struct SessionCookieRaw {
  QString hash;
  QString project;
  QString ip;
  QString ua;
  std::int64_t time = 0;

  static SessionCookieRaw fromJson(JsonValue json);
  bool operator==(const SessionCookieRaw&) const = default;
};

struct SessionInformationModel {
  QString cookieJar;
  SessionCookieRaw cookieRaw;
  QString cookie;

  static SessionInformationModel fromJson(JsonValue json);
  bool operator==(const SessionInformationModel&) const = default;
};

// Another open session of the same account.
struct SessionModel {
  QString id;
  QString status;
  SessionInformationModel information;

  static SessionModel fromJson(JsonValue json);
  bool operator==(const SessionModel&) const = default;
};
