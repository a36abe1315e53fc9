#pragma once

#include "backend_context.h"
#include "command_input.h"
#include "command_reply.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Accounts and their sessions: sign-up in three steps, login, the session cookie with its
// idle expiry and passcode resume, password reset and change, settings, account closure
// and recovery.
class Accounts {
public:
  explicit Accounts(BackendContext& context) : context_(context) {}

  struct SessionLookup {
    enum class State { None, Live, Expired };
    State state = State::None;
    std::int64_t userId = 0;
    bool accountClosed = false;
  };
  // Finds the session of a VLPCOOKIE value and marks it used.
  SessionLookup lookupSession(const std::optional<std::string>& cookie);

  CommandReply requestSignupCode(const std::string& email);
  CommandReply confirmSignupCode(const std::string& email, const std::string& code, const std::string& target);
  CommandReply completeSignup(const std::optional<std::string>& signupCookie, const std::string& password);
  CommandReply login(const std::string& email, const std::string& password);
  CommandReply resume(const std::optional<std::string>& cookie, const std::string& proof, const std::string& passcode);
  CommandReply startPage(std::int64_t userId);
  CommandReply logout(const std::string& cookie);
  CommandReply requestResetCode(const std::string& email);
  CommandReply confirmResetCode(const std::string& email, const std::string& code, const std::string& target);
  CommandReply changePassword(std::int64_t userId, const std::string& cookie, const std::string& password);
  CommandReply closeAccount(std::int64_t userId, const std::string& password);
  CommandReply recoverAccount(std::int64_t userId, const std::string& password);
  CommandReply updateSettings(std::int64_t userId, const std::vector<Field>& fields);
  CommandReply usernameAvailability(const std::string& username);

  // Test control: every session of the address (all when empty) reports "session timeout".
  int expireSessions(const std::string& email);

private:
  enum class CodeCheck { Accepted, Wrong, Expired, Missing };
  std::string hashPassword(const std::string& password) const;
  bool passwordMatches(std::int64_t userId, const std::string& password);
  std::string newSession(Connection& db, std::int64_t userId);
  std::string cookieHeader(const std::string& name, const std::string& value) const;
  // Sends a new code unless one was sent less than a minute ago (then false).
  bool sendCode(const std::string& purpose, const std::string& email, const std::string& subject);
  CodeCheck checkCode(const std::string& purpose, const std::string& email, const std::string& code);

  BackendContext& context_;
};

bool isValidEmail(const std::string& email);
bool isValidUsername(const std::string& username);
