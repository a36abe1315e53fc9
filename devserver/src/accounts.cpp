/*
 * Carries an account through sign-up, login, sessions, password reset, settings, closing and
 * recovery. Sign-up takes three calls: a mailed code is requested, then confirmed in exchange for
 * a short-lived cookie, and that cookie with a password creates the user and the wallet. Login,
 * resume and a confirmed reset code open a session, whose random token goes out in a cookie while
 * the database keeps only its SHA-256. What must outlast a call is in the database, so the steps
 * of a flow meet only there. Refused commands are answered with a reply that the client can show.
 */
#include "accounts.h"

#include "crypto_text.h"
#include "session_record.h"
#include "wallet_ledger.h"

#include <sodium.h>

#include <regex>

namespace {

// In seconds, like the other times here. It is added when a code is stored, so a change does not
// reach codes already sent.
constexpr std::int64_t kCodeLifetime = 10 * 60;
// The fifth wrong guess is still answered as wrong; from the sixth try on the code counts as
// expired, even if it is right.
constexpr int kCodeAttempts = 5;
constexpr std::int64_t kSignupLifetime = 30 * 60;
// Counted from last_seen. resume() does not look at the idle limit or the expired flag, so within
// these 30 days a passcode can bring back a session that lookupSession() reports as expired.
constexpr std::int64_t kResumeWindow = 30 * 24 * 3600;
constexpr int kResumeAttempts = 5;
// last_seen may lag by this much, which spares a write on every request. An idle limit as short as
// this could expire a session that is in steady use.
constexpr std::int64_t kTouchInterval = 5;
constexpr const char* kSessionCookie = "VLPCOOKIE";
constexpr const char* kSignupCookie = "createUserCookie";

nlohmann::ordered_json otpList(int status, const std::string& msg) {
  return nlohmann::ordered_json::array({{{"status", status}, {"msg", msg}}});
}

// The fractional status tells the client which sign-up step it is at: 0.75 while a code is
// awaited, 0.9 once the address is confirmed, 1 when the account exists. otpStatus says separately
// whether the code step went well, so a wrong code is 0.75 with 0.
CommandReply registrationReply(double status, const std::string& msg, int otpStatus) {
  return {200, {{"status", status}, {"msg", msg}, {"otps", otpList(otpStatus, msg)}}, {}};
}

// Inserts or overwrites the user's value of that name, which needs (user_id, name) to be unique.
// It runs on the caller's connection and so belongs to the caller's transaction.
void setParameter(Connection& db, std::int64_t userId, const std::string& name, const std::string& type,
                  const nlohmann::json& value) {
  auto upsert = db.prepare("INSERT INTO parameters(user_id, name, type, text_value, num_value) VALUES(?, ?, ?, ?, ?) "
                           "ON CONFLICT(user_id, name) DO UPDATE SET type = excluded.type, "
                           "text_value = excluded.text_value, num_value = excluded.num_value");
  upsert.bind(1, userId).bind(2, name).bind(3, type);
  // One of the two value columns is always NULL: the number 1 goes to num_value as 1.0, the string
  // "0" to text_value. Both are written each time, so no old value survives a change of type. A
  // JSON null leaves both NULL.
  if (value.is_number()) {
    upsert.bind(4, nullptr).bind(5, value.get<double>());
  } else {
    upsert.bind(4, value.is_string() ? std::optional<std::string>(value.get<std::string>()) : std::nullopt)
        .bind(5, nullptr);
  }
  upsert.run();
}

// A missing row and a row whose text is NULL both come back as nullopt.
std::optional<std::string> textParameterOf(Connection& db, std::int64_t userId, const std::string& name) {
  auto query = db.prepare("SELECT text_value FROM parameters WHERE user_id = ? AND name = ?");
  if (query.bind(1, userId).bind(2, name).step())
    return query.optionalText(0);
  return std::nullopt;
}

// The excepted user may keep their own name. usernameAvailability() passes 0, the id that login()
// uses for "no such user", to except nobody.
bool usernameTaken(Connection& db, const std::string& username, std::int64_t exceptUserId) {
  auto query = db.prepare("SELECT 1 FROM users WHERE username = ? AND id <> ?");
  return query.bind(1, username).bind(2, exceptUserId).step();
}

} // namespace

std::int64_t unixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool isValidEmail(const std::string& email) {
  // Wants at least one dot after the @ and only letters after the last one. The length is tested
  // first, so the regular expression never runs on a text of more than 254 bytes.
  static const std::regex pattern(R"(^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*\.[A-Za-z]+$)");
  return email.size() <= 254 && std::regex_match(email, pattern);
}

bool isValidUsername(const std::string& username) {
  static const std::regex pattern(R"(^[A-Za-z0-9._-]{4,32}$)");
  return std::regex_match(username, pattern);
}

// The resulting string contains the salt and the cost settings, so hashes made with and without
// fastHash can both be verified later. This is slow by design; callers run it before they open a
// write transaction.
std::string Accounts::hashPassword(const std::string& password) const {
  char hash[crypto_pwhash_STRBYTES];
  const auto ops = context_.options.fastHash ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const auto mem = context_.options.fastHash ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  if (crypto_pwhash_str(hash, password.data(), password.size(), ops, mem) != 0)
    throw std::runtime_error("password hashing ran out of memory");
  return hash;
}

// An unknown user gives false, the same as a wrong password.
bool Accounts::passwordMatches(std::int64_t userId, const std::string& password) {
  std::string stored;
  {
    auto db = context_.database.connect();
    auto query = db->prepare("SELECT password_hash FROM users WHERE id = ?");
    if (!query.bind(1, userId).step())
      return false;
    stored = query.text(0);
  }
  return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

// The name and value come first and end with ';'. No lifetime is set, so a browser would drop the
// cookie when it closes; the real limits are kept in the database.
std::string Accounts::cookieHeader(const std::string& name, const std::string& value) const {
  return name + "=" + value + "; Path=/; HttpOnly; SameSite=Strict" + (context_.secureCookies ? "; Secure" : "");
}

// The plain token exists only in the return value, so the caller has to put it into a cookie.
// Using the caller's connection lets resume() replace a session within one transaction.
std::string Accounts::newSession(Connection& db, std::int64_t userId) {
  const std::string token = crypto_text::randomHex(32);
  const std::int64_t now = unixNow();
  db.prepare("INSERT INTO sessions(token_hash, user_id, created_at, last_seen) VALUES(?, ?, ?, ?)")
      .bind(1, crypto_text::sha256Hex(token))
      .bind(2, userId)
      .bind(3, now)
      .bind(4, now)
      .run();
  return token;
}

// A missing, empty or unknown cookie leaves the result at its defaults. For an expired session the
// user id and accountClosed are filled in as well, so the caller can tell whose session it was.
Accounts::SessionLookup Accounts::lookupSession(const std::optional<std::string>& cookie) {
  SessionLookup result;
  if (!cookie || cookie->empty())
    return result;
  const std::string hash = crypto_text::sha256Hex(*cookie);
  const std::int64_t now = unixNow();
  auto db = context_.database.connect();
  auto query = db->prepare("SELECT s.user_id, s.last_seen, s.expired, u.account_status FROM sessions s "
                           "JOIN users u ON u.id = s.user_id WHERE s.token_hash = ?");
  if (!query.bind(1, hash).step())
    return result;
  result.userId = query.integer(0);
  const std::int64_t lastSeen = query.integer(1);
  result.accountClosed = query.text(3) == "deleted";
  // A session ends by the flag that expireSessions() sets or by idling: with a limit of 900
  // seconds, 899 is still live and 900 is expired. last_seen is left alone here, so asking again
  // does not revive it.
  if (query.integer(2) != 0 || now - lastSeen >= context_.options.sessionIdleSeconds) {
    result.state = SessionLookup::State::Expired;
    return result;
  }
  result.state = SessionLookup::State::Live;
  if (now - lastSeen >= kTouchInterval)
    db->prepare("UPDATE sessions SET last_seen = ? WHERE token_hash = ?").bind(1, now).bind(2, hash).run();
  return result;
}

// Returns false, and sends nothing, if the last code for this purpose and address is too recent.
bool Accounts::sendCode(const std::string& purpose, const std::string& email, const std::string& subject) {
  const std::int64_t now = unixNow();
  const std::string code = crypto_text::randomDigits(6);
  {
    auto db = context_.database.connect();
    // The check of the pause and the new code share one write transaction, so that two parallel
    // requests do not both pass the check and send a mail.
    Transaction transaction(*db, Transaction::Kind::Write);
    auto last = db->prepare("SELECT sent_at FROM codes WHERE purpose = ? AND email = ?");
    if (last.bind(1, purpose).bind(2, email).step() && now - last.integer(0) < context_.options.codeResendPauseSeconds)
      return false;
    // There is one code per purpose and address: a new one makes the earlier one useless and
    // starts the attempts at 0 again.
    db->prepare("INSERT OR REPLACE INTO codes(purpose, email, code_hash, expires_at, sent_at, attempts) "
                "VALUES(?, ?, ?, ?, ?, 0)")
        .bind(1, purpose)
        .bind(2, email)
        .bind(3, crypto_text::sha256Hex(code))
        .bind(4, now + kCodeLifetime)
        .bind(5, now)
        .run();
    transaction.commit();
  }
  // Delivered after the commit, so a reader of the mailbox never finds a code that the database
  // does not yet know.
  context_.mailbox.deliver(email, subject, code);
  return true;
}

// A code works once: accepting it deletes the row, and a wrong guess adds an attempt. Reading and
// updating in one write transaction keeps parallel guesses from sharing an attempt.
Accounts::CodeCheck Accounts::checkCode(const std::string& purpose, const std::string& email, const std::string& code) {
  auto db = context_.database.connect();
  Transaction transaction(*db, Transaction::Kind::Write);
  auto query = db->prepare("SELECT code_hash, expires_at, attempts FROM codes WHERE purpose = ? AND email = ?");
  if (!query.bind(1, purpose).bind(2, email).step())
    return CodeCheck::Missing;
  const bool expired = query.integer(1) < unixNow() || query.integer(2) >= kCodeAttempts;
  const bool matches = crypto_text::equalsConstantTime(query.text(0), crypto_text::sha256Hex(code));
  CodeCheck result = CodeCheck::Wrong;
  // Tested before the match, so the right code is refused too once it is late or the attempts are
  // used up. The row stays until sendCode() replaces it.
  if (expired) {
    result = CodeCheck::Expired;
  } else if (matches) {
    db->prepare("DELETE FROM codes WHERE purpose = ? AND email = ?").bind(1, purpose).bind(2, email).run();
    result = CodeCheck::Accepted;
  } else {
    db->prepare("UPDATE codes SET attempts = attempts + 1 WHERE purpose = ? AND email = ?")
        .bind(1, purpose)
        .bind(2, email)
        .run();
  }
  transaction.commit();
  return result;
}

CommandReply Accounts::requestSignupCode(const std::string& email) {
  if (!isValidEmail(email))
    return failureReply("Invalid Email Address");
  {
    auto db = context_.database.connect();
    if (db->prepare("SELECT 1 FROM users WHERE email = ?").bind(1, email).step())
      return failureReply("This e-mail address is already registered");
  }
  if (!sendCode("signup", email, "Your Velorapay verification code"))
    return failureReply("A code was sent less than a minute ago; please wait before asking again");
  return registrationReply(0.75, "A verification code was sent to your e-mail", 1);
}

CommandReply Accounts::confirmSignupCode(const std::string& email, const std::string& code, const std::string& target) {
  // Compared before the code is looked up, so a code meant for another address does not use up an
  // attempt.
  if (target != email)
    return registrationReply(0.75, "Invalid verification code", 0);
  switch (checkCode("signup", email, code)) {
  case CodeCheck::Accepted:
    break;
  case CodeCheck::Expired:
    return registrationReply(0.75, "The verification code has expired; please request a new one", 0);
  case CodeCheck::Missing:
  case CodeCheck::Wrong:
    return registrationReply(0.75, "Invalid verification code", 0);
  }
  // The token links the password step to the confirmed address. The code is gone by now, so
  // without this cookie the client has to start again with a new code.
  const std::string token = crypto_text::randomHex(32);
  auto db = context_.database.connect();
  db->prepare("INSERT INTO signups(cookie_hash, email, expires_at) VALUES(?, ?, ?)")
      .bind(1, crypto_text::sha256Hex(token))
      .bind(2, email)
      .bind(3, unixNow() + kSignupLifetime)
      .run();
  CommandReply reply{
      200,
      {{"status", 0.9}, {"msg", "E-mail address confirmed"}, {"otps", otpList(1, "E-mail address confirmed")}},
      {}};
  reply.setCookies.push_back(cookieHeader(kSignupCookie, token));
  return reply;
}

// The address comes from the stored sign-up and not from the request, so a password can be set
// only for an address that was confirmed.
CommandReply Accounts::completeSignup(const std::optional<std::string>& signupCookie, const std::string& password) {
  const auto confirmAgain = [] { return registrationReply(0.75, "Please confirm your e-mail address again", 0); };
  if (!signupCookie || signupCookie->empty())
    return confirmAgain();
  if (password.size() < 8 || password.size() > 128)
    return failureReply("The password must have 8 to 128 characters");
  const std::string cookieHash = crypto_text::sha256Hex(*signupCookie);
  std::string email;
  {
    auto db = context_.database.connect();
    auto query = db->prepare("SELECT email, expires_at FROM signups WHERE cookie_hash = ?");
    if (!query.bind(1, cookieHash).step() || query.integer(1) < unixNow())
      return confirmAgain();
    email = query.text(0);
  }
  // Hashed before the write transaction, so the database is not held during the slow part. The
  // sign-up may have changed meanwhile, which is why the delete below decides who goes on.
  const std::string hash = hashPassword(password);
  auto db = context_.database.connect();
  Transaction transaction(*db, Transaction::Kind::Write);
  db->prepare("DELETE FROM signups WHERE cookie_hash = ?").bind(1, cookieHash).run();
  if (db->changes() == 0)
    return confirmAgain(); // a parallel request finished this sign-up first
  // Checked again because the same address can be confirmed by two separate sign-ups; the second
  // one to arrive here ends without a commit.
  if (db->prepare("SELECT 1 FROM users WHERE email = ?").bind(1, email).step())
    return failureReply("This e-mail address is already registered");
  db->prepare("INSERT INTO users(email, password_hash, created_at) VALUES(?, ?, ?)")
      .bind(1, email)
      .bind(2, hash)
      .bind(3, unixNow())
      .run();
  const std::int64_t userId = db->lastInsertId();
  // Defaults of the types that updateSettings() accepts later: text "0" or "1" for two-factor,
  // numbers 0 or 1 for the notifications.
  setParameter(*db, userId, "twofa_auth", "privacy", "0");
  setParameter(*db, userId, "price_changes_notifications", "notifications", 1);
  setParameter(*db, userId, "news_notifications", "notifications", 1);
  setParameter(*db, userId, "promotions_notifications", "notifications", 0);
  // Opened in the same transaction as the user, so no account is left without a wallet if this
  // step throws.
  ledger::openWallet(*db, userId, context_.market, context_.options.demoBalanceUsd);
  transaction.commit();
  return {200, {{"status", 1}, {"msg", "Your account was created"}, {"otps", nlohmann::ordered_json::array()}}, {}};
}

// The account status is not checked: a closed account can still log in, and so gets the session it
// needs to reach recoverAccount().
CommandReply Accounts::login(const std::string& email, const std::string& password) {
  std::int64_t userId = 0;
  {
    auto db = context_.database.connect();
    auto query = db->prepare("SELECT id FROM users WHERE email = ?");
    if (query.bind(1, email).step())
      userId = query.integer(0);
  }
  // An unknown address and a wrong password get the same message. Id 0 means that no user was
  // found.
  if (userId == 0 || !passwordMatches(userId, password))
    return failureReply("Invalid Credentials");
  auto db = context_.database.connect();
  const std::string token = newSession(*db, userId);
  CommandReply reply{200, sessionReply(*db, context_, userId, unixNow(), "Login Successful"), {}};
  reply.setCookies.push_back(cookieHeader(kSessionCookie, token));
  return reply;
}

CommandReply Accounts::startPage(std::int64_t userId) {
  auto db = context_.database.connect();
  return {200, sessionReply(*db, context_, userId, unixNow(), "Session active"), {}};
}

// Trades an old session cookie for a new session. It takes the cookie, a current proof derived
// from it, and the account's passcode; an account without a passcode cannot resume.
CommandReply Accounts::resume(const std::optional<std::string>& cookie, const std::string& proof,
                              const std::string& passcode) {
  const auto refused = [] { return failureReply("The session cannot be resumed; please log in"); };
  if (!cookie || cookie->empty())
    return refused();
  const std::string hash = crypto_text::sha256Hex(*cookie);
  const std::int64_t now = unixNow();
  auto db = context_.database.connect();
  Transaction transaction(*db, Transaction::Kind::Write);
  auto query = db->prepare("SELECT user_id, last_seen, failed_resumes FROM sessions WHERE token_hash = ?");
  if (!query.bind(1, hash).step())
    return refused();
  const std::int64_t userId = query.integer(0);
  // After five failures the next call deletes the session, even with the right passcode, and only
  // a login helps. The commit is needed before returning, or the delete would not be kept.
  if (now - query.integer(1) > kResumeWindow || query.integer(2) >= kResumeAttempts) {
    db->prepare("DELETE FROM sessions WHERE token_hash = ?").bind(1, hash).run();
    transaction.commit();
    return refused();
  }
  const auto stored = textParameterOf(*db, userId, "passcode");
  const bool proofOk = crypto_text::proofIsCurrent(proof, *cookie, std::chrono::system_clock::now());
  // A bad proof counts as a failed attempt just like a wrong passcode. This commit makes the count
  // last; without it the limit would never be reached.
  if (!proofOk || !stored || !crypto_text::equalsConstantTime(*stored, passcode)) {
    db->prepare("UPDATE sessions SET failed_resumes = failed_resumes + 1 WHERE token_hash = ?").bind(1, hash).run();
    transaction.commit();
    return failureReply(proofOk ? "Wrong passcode" : "Invalid resume proof");
  }
  // The resumed session gets a new cookie; the old one stops working.
  db->prepare("DELETE FROM sessions WHERE token_hash = ?").bind(1, hash).run();
  const std::string token = newSession(*db, userId);
  CommandReply reply{200, sessionReply(*db, context_, userId, now, "Session resumed"), {}};
  // The old session's removal and the new one take effect together. The reply is built before
  // this, on the same connection, so it already sees the new state.
  transaction.commit();
  reply.setCookies.push_back(cookieHeader(kSessionCookie, token));
  return reply;
}

// Deleting a session that no longer exists changes nothing and gives the same answer, so a
// repeated logout succeeds.
CommandReply Accounts::logout(const std::string& cookie) {
  auto db = context_.database.connect();
  db->prepare("DELETE FROM sessions WHERE token_hash = ?").bind(1, crypto_text::sha256Hex(cookie)).run();
  return {200, {{"status", 1}, {"msg", "Logged out"}}, {}};
}

// Reset codes are stored under their own purpose, so they share neither the pause nor the attempts
// with sign-up codes.
CommandReply Accounts::requestResetCode(const std::string& email) {
  if (!isValidEmail(email))
    return {200, {{"status", 0}, {"msg", "Invalid Email Address"}}, {}};
  bool known = false;
  {
    auto db = context_.database.connect();
    known = db->prepare("SELECT 1 FROM users WHERE email = ?").bind(1, email).step();
  }
  // Unknown addresses get the same answer, so that the reset page does not reveal who has an account.
  if (known && !sendCode("reset", email, "Your Velorapay password reset code"))
    return {200, {{"status", 0}, {"msg", "Otp already sent"}}, {}};
  return {
      200, {{"status", 0.5}, {"msg", "A reset code was sent to your e-mail"}, {"otps", {{"received", "email"}}}}, {}};
}

// A correct code opens an ordinary session. The client can then call changePassword(), which does
// not ask for the old password.
CommandReply Accounts::confirmResetCode(const std::string& email, const std::string& code, const std::string& target) {
  if (target != email)
    return failureReply("Invalid verification code");
  switch (checkCode("reset", email, code)) {
  case CodeCheck::Accepted:
    break;
  case CodeCheck::Expired:
    return failureReply("The verification code has expired; please request a new one");
  case CodeCheck::Missing:
  case CodeCheck::Wrong:
    return failureReply("Invalid verification code");
  }
  auto db = context_.database.connect();
  auto user = db->prepare("SELECT id FROM users WHERE email = ?");
  // The account may have gone since the code was sent; the message is the same as for a wrong
  // code.
  if (!user.bind(1, email).step())
    return failureReply("Invalid verification code");
  const std::int64_t userId = user.integer(0);
  const std::string token = newSession(*db, userId);
  CommandReply reply{200, sessionReply(*db, context_, userId, unixNow(), "Code confirmed"), {}};
  reply.setCookies.push_back(cookieHeader(kSessionCookie, token));
  return reply;
}

// The caller must have established the session already, since only the new password is checked
// here. The cookie is needed to tell which session may stay.
CommandReply Accounts::changePassword(std::int64_t userId, const std::string& cookie, const std::string& password) {
  if (password.size() < 8 || password.size() > 128)
    return failureReply("The password must have 8 to 128 characters");
  const std::string hash = hashPassword(password);
  auto db = context_.database.connect();
  Transaction transaction(*db, Transaction::Kind::Write);
  db->prepare("UPDATE users SET password_hash = ? WHERE id = ?").bind(1, hash).bind(2, userId).run();
  // Every other session of the account ends with the old password.
  db->prepare("DELETE FROM sessions WHERE user_id = ? AND token_hash <> ?")
      .bind(1, userId)
      .bind(2, crypto_text::sha256Hex(cookie))
      .run();
  CommandReply reply{200, sessionReply(*db, context_, userId, unixNow(), "Password updated successfully"), {}};
  transaction.commit();
  return reply;
}

// Only marks the account as deleted and keeps the row, so that recoverAccount() can undo it. All
// sessions end, including the one that sent this command.
CommandReply Accounts::closeAccount(std::int64_t userId, const std::string& password) {
  if (!passwordMatches(userId, password))
    return {200, {{"status", 0}, {"msg", "Wrong password"}, {"error", "The password is not correct"}}, {}};
  auto db = context_.database.connect();
  Transaction transaction(*db, Transaction::Kind::Write);
  db->prepare("UPDATE users SET account_status = 'deleted', deleted_at = ? WHERE id = ?")
      .bind(1, unixNow())
      .bind(2, userId)
      .run();
  db->prepare("DELETE FROM sessions WHERE user_id = ?").bind(1, userId).run();
  transaction.commit();
  return {200, {{"status", 1}, {"msg", "Your account will be closed in 30 days"}, {"error", ""}}, {}};
}

CommandReply Accounts::recoverAccount(std::int64_t userId, const std::string& password) {
  if (!passwordMatches(userId, password))
    return {200, {{"status", 0}, {"msg", "Wrong password"}, {"error", "The password is not correct"}}, {}};
  auto db = context_.database.connect();
  // The condition on the status lets changes() tell the outcome: 0 rows means that the account was
  // not closed, so no separate query is needed.
  db->prepare("UPDATE users SET account_status = 'enabled', deleted_at = NULL WHERE id = ? AND account_status = "
              "'deleted'")
      .bind(1, userId)
      .run();
  if (db->changes() == 0)
    return {200, {{"status", 0}, {"msg", "The account is not closed"}, {"error", ""}}, {}};
  return {200, {{"status", 1}, {"msg", "Your account was recovered"}, {"error", ""}}, {}};
}

// Takes all the fields or none: a refused field returns before the commit, so the ones already
// written before it are not kept. With several fields, the message is that of the last one that
// sets its own.
CommandReply Accounts::updateSettings(std::int64_t userId, const std::vector<Field>& fields) {
  if (fields.empty())
    return failureReply("Nothing to update");
  static const std::regex sixDigits(R"(^\d{6}$)");
  static const std::regex locale(R"(^[A-Za-z]{2,3}_[A-Za-z]{2}$)");
  auto db = context_.database.connect();
  Transaction transaction(*db, Transaction::Kind::Write);
  std::string msg = "Settings updated";
  for (const Field& field : fields) {
    // A value that is not a string becomes an empty text, which the patterns for passcode,
    // username and language then refuse.
    const std::string text = field.value.is_string() ? field.value.get<std::string>() : std::string();
    const std::string& name = field.name;
    if (name == "passcode") {
      if (!std::regex_match(text, sixDigits))
        return failureReply("The passcode must be six digits");
      setParameter(*db, userId, name, "biometrics", text);
      msg = "Passcode updated";
    } else if (name == "device_id") {
      // null is accepted and clears the device id, since setParameter() then stores NULL in both
      // columns.
      if (!field.value.is_null() && (!field.value.is_string() || text.size() > 128))
        return failureReply("Invalid device id");
      setParameter(*db, userId, name, "device_id", field.value);
    } else if (name == "user_name") {
      if (!isValidUsername(text))
        return failureReply("Username should be 4 to 32 letters, digits, dots, dashes or underscores");
      // The user's own row is excepted, so saving an unchanged name again is not refused as taken.
      if (usernameTaken(*db, text, userId))
        return failureReply("Username is not available");
      db->prepare("UPDATE users SET username = ? WHERE id = ?").bind(1, text).bind(2, userId).run();
      msg = "Username updated";
    } else if (name == "contacts") {
      // With exceptions switched off, broken JSON gives a discarded value, which is not an array
      // and so is refused below.
      const auto list = nlohmann::json::parse(text, nullptr, false);
      if (!field.value.is_string() || text.size() > 64 * 1024 || !list.is_array())
        return failureReply("The contact list must be a JSON array");
      setParameter(*db, userId, name, "contacts", text);
      msg = "Contacts updated";
    } else if (name == "preferred_language") {
      if (!std::regex_match(text, locale))
        return failureReply("Invalid language code");
      setParameter(*db, userId, name, "language", text);
    } else if (name == "twofa_auth") {
      if (text != "0" && text != "1")
        return failureReply("Two-factor setting must be \"0\" or \"1\"");
      setParameter(*db, userId, name, "privacy", text);
    } else if (name == "fcm_token") {
      // An empty token is allowed and clears the stored one. It skips the update of other
      // accounts, which has nothing to take away in that case.
      if (!field.value.is_string() || text.size() > 512)
        return failureReply("Invalid push token");
      setParameter(*db, userId, name, "firebase_token", text);
      // One installation, one account: the token leaves whichever account had it before.
      if (!text.empty())
        db->prepare("UPDATE parameters SET text_value = '' WHERE name = 'fcm_token' AND text_value = ? AND user_id <> ?")
            .bind(1, text)
            .bind(2, userId)
            .run();
    } else if (name == "price_changes_notifications" || name == "news_notifications" ||
               name == "promotions_notifications") {
      // The type matters as well as the value: 1 passes, while 1.0, true and "1" are refused.
      if (!field.value.is_number_integer() || (field.value != 0 && field.value != 1))
        return failureReply("Notification settings take 0 or 1");
      setParameter(*db, userId, name, "notifications", field.value);
    } else {
      return failureReply("Unknown setting " + name);
    }
  }
  // Built on the same connection before the commit, so the reply shows the new settings although
  // they are not yet committed.
  CommandReply reply{200, sessionReply(*db, context_, userId, unixNow(), msg), {}};
  transaction.commit();
  return reply;
}

// The answer reserves nothing: the name can be taken before it is saved, so updateSettings()
// checks again.
CommandReply Accounts::usernameAvailability(const std::string& username) {
  nlohmann::ordered_json body = {{"status", 0}, {"msg", ""}, {"username", username}};
  if (!isValidUsername(username)) {
    body["msg"] = "Username should be 4 to 32 letters, digits, dots, dashes or underscores";
    body["suggestions"] = nlohmann::ordered_json::array();
    return {200, body, {}};
  }
  auto db = context_.database.connect();
  if (!usernameTaken(*db, username, 0)) {
    body["status"] = 1;
    body["msg"] = "Username is available";
    return {200, body, {}};
  }
  nlohmann::ordered_json suggestions = nlohmann::ordered_json::array();
  for (const std::string suffix : {"12", "ab", "_1", "2024", "x"}) {
    // Shortened first so that the result keeps to 32 characters: a name of 32 with "2024" keeps
    // its first 28. The suffixes use only characters that isValidUsername() allows, and at most
    // three free names are offered.
    const std::string candidate = username.substr(0, 32 - suffix.size()) + suffix;
    if (suggestions.size() < 3 && !usernameTaken(*db, candidate, 0))
      suggestions.push_back(candidate);
  }
  body["msg"] = "Username is taken";
  body["suggestions"] = suggestions;
  return {200, body, {}};
}

// An empty address expires every session; otherwise only those of that user. ?1 stands in two
// places and is bound once. The rows are marked and not deleted, so resume() can still find them.
// The count includes sessions that were already marked.
int Accounts::expireSessions(const std::string& email) {
  auto db = context_.database.connect();
  db->prepare("UPDATE sessions SET expired = 1 WHERE ?1 = '' OR user_id IN (SELECT id FROM users WHERE email = ?1)")
      .bind(1, email)
      .run();
  return db->changes();
}
