#pragma once

#include "accounts.h"
#include "backend_context.h"
#include "command_reply.h"
#include "wallet.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

// Turns one posted body into one reply: reads the envelope {"<command>": {...}}, checks the
// session the command needs and calls the account or wallet operation. Bad input never
// changes anything and is answered with HTTP 400 and {"status": 0, "msg": ...}.
//
// Sessions: "status" answers 200 {"status": 0, "msg": "session timeout"} without a live one;
// account commands (settings, logout, closure, recovery, password change) answer HTTP 400
// {"status": 0, "msg": "Login is required!"}; wallet commands answer HTTP 401. Market data,
// news and rates need no session.
class CommandDispatcher {
public:
  CommandDispatcher(BackendContext& context, Accounts& accounts, Wallet& wallet)
      : context_(context), accounts_(accounts), wallet_(wallet) {}

  CommandReply handle(const std::string& body, const std::map<std::string, std::string>& cookies);

private:
  CommandReply dispatch(const std::string& command, const nlohmann::json& arguments,
                        const std::map<std::string, std::string>& cookies);

  // The market list is written out once for each step of the prices.
  std::string marketList();

  BackendContext& context_;
  std::mutex marketListMutex_;
  std::optional<std::uint64_t> marketListVersion_;
  std::string marketList_;
  Accounts& accounts_;
  Wallet& wallet_;
};

// "a=1; b=2" → {a: 1, b: 2}; a value of "null" (what the client sends when it has no cookie)
// counts as no cookie.
std::map<std::string, std::string> parseCookies(const std::string& header);
