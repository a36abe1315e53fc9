#pragma once

#include "database.h"
#include "mailbox.h"
#include "market_data.h"
#include "options.h"

#include <cstdint>
#include <functional>
#include <string>

// What the command handlers share for one run of the server.
struct BackendContext {
  Database& database;
  Mailbox& mailbox;
  const MarketData& market;
  ServerOptions options;
  std::string baseUrl; // the server's own address, for picture and explorer links
  bool secureCookies = true;
  // Tells a user's push-token holder that something happened (a transfer arrived).
  std::function<void(std::int64_t userId, const std::string& title, const std::string& body)> notifyUser;
};

std::int64_t unixNow();
