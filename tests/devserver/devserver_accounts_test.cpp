// Sign-up, login, the three forms of an expired session, resume, password reset and
// change, settings, username claim, and account closure and recovery, over HTTPS.

#include "devserver_client.h"

using namespace devtest;

namespace {

// Runs account commands against a development server and checks the replies a client would have to
// act on. GoogleTest builds a new fixture for each test, so each test starts with its own Server.
// Most tests call signUp for a Client that already holds a session cookie, then post JSON commands
// and read the Reply's HTTP status, body and cookies. Many refusals arrive in the body's status
// field, which is why that field is checked more often than the HTTP status. Order matters within
// a test, since later steps depend on the cookie, code or setting left by earlier ones.
class DevserverAccounts : public ::testing::Test {
protected:
  Server server;
};

TEST_F(DevserverAccounts, SignUpGivesASessionWithWalletAndDefaults) {
  Client client = signUp(server, "ann@example.com");
  const Reply start = client.status();
  // Fatal, because the lines below index into a session that a failed start would not contain.
  ASSERT_EQ(start.status, 200);
  EXPECT_EQ(start.body["status"], 1);
  const Json& session = start.body["session"];
  EXPECT_EQ(session["account status"], "enabled");
  EXPECT_EQ(session["profile"], "Centralized");
  EXPECT_EQ(session["details"]["email_address"]["value"], "ann@example.com");
  // Value types count here: twofa_auth is the text "0" while news_notifications is the number 1,
  // and Json does not treat text and number as equal.
  EXPECT_EQ(session["details"]["twofa_auth"]["value"], "0");
  EXPECT_EQ(session["details"]["news_notifications"]["value"], 1);
  // Asked with contains, because start is const and indexing a const Json by a key it lacks is not
  // allowed. The passcode appears once a setting has stored one.
  EXPECT_FALSE(session["details"].contains("passcode"));
  ASSERT_EQ(session["currencyList"].size(), 5u);
  for (const Json& c : session["currencyList"]) {
    for (const char* key :
         {"icon", "coin", "name", "address", "balance", "network", "networkId", "net", "AmountInDollar",
          "marketPriceVsDollar", "standard", "type", "cgId", "minSendingValue", "minSendingValueInDollar"})
      EXPECT_TRUE(c.contains(key)) << key;
    EXPECT_GT(c["balance"].get<double>(), 0);
  }
  // The tolerance absorbs rounding in the sum: 5 x 1000 = 5000, so anything from 4999 to 5001
  // passes.
  EXPECT_NEAR(session["accountValueInDollar"].get<double>(), 5000.0, 1.0); // five currencies of $1000 each
  // The token has no address of its own; it is held at the ETH address.
  EXPECT_EQ(currency(session, "USDT")->at("address"), currency(session, "ETH")->at("address"));
  // Compares the serialized text, because as numbers 1 and 1.0 are equal; a floating-point minimum
  // would dump as "1.0" and fail.
  EXPECT_EQ(currency(session, "USDT")->at("minSendingValue").dump(), "1"); // whole minimum stays integral
}

TEST_F(DevserverAccounts, SignUpRejectsWrongCodeTakenAddressAndMissingCookie) {
  Client client(server);
  const std::string email = "bob@example.com";
  client.post(fieldsCommand("staticCreateUser", {field("email", "email_address", email)}), false);
  // The second step repeats the address beside the code, and the code's own field names the
  // address as well.
  const Reply wrong = client.post(fieldsCommand(
      "staticCreateUser", {field("email", "email_address", email), field("otp", "otp", "000000x", email)}));
  // A wrong code and a missing confirmation both answer 0.75, unlike the 0 for a taken address;
  // the entry in otps tells which code failed.
  EXPECT_EQ(wrong.body["status"], 0.75);
  EXPECT_EQ(wrong.body["otps"][0]["status"], 0);
  // A refused code must hand out no cookie, since a cookie is what lets the password step go
  // ahead.
  EXPECT_TRUE(wrong.cookies.empty());

  Client stranger(server); // the password step without the confirmation cookie
  const Reply early = stranger.post(fieldsCommand("staticCreateUser", {field("password", "password", "Secret#123")}),
                                    true, "createUserCookie");
  EXPECT_EQ(early.body["status"], 0.75);

  signUp(server, "carol@example.com");
  // Addresses are matched without regard to case: carol@ is registered, so CAROL@ counts as taken.
  const Reply again =
      client.post(fieldsCommand("staticCreateUser", {field("email", "email_address", "CAROL@example.com")}), false);
  EXPECT_EQ(again.body["status"], 0);
}

TEST_F(DevserverAccounts, LoginChecksThePassword) {
  signUp(server, "dan@example.com", "Right#Pass1");
  Client client(server);
  EXPECT_EQ(client.login("dan@example.com", "Wrong#Pass1").body["status"], 0);
  EXPECT_FALSE(client.cookie);
  // An unknown address gets the same status as a wrong password, even with a password that is
  // right for another account.
  EXPECT_EQ(client.login("nobody@example.com", "Right#Pass1").body["status"], 0);
  EXPECT_EQ(client.login("dan@example.com", "Right#Pass1").body["status"], 1);
  EXPECT_TRUE(client.cookie);
}

TEST_F(DevserverAccounts, ExpiredSessionIsReportedInItsThreeFormsAndResumesWithPasscode) {
  Client client = signUp(server, "eve@example.com");
  // Resuming needs a stored passcode, so it has to be set while the session is still alive.
  ASSERT_EQ(client.setting("biometrics", "passcode", "123456").body["status"], 1);
  // Copied now because a successful resume replaces client.cookie, and both the proof and the
  // stale client below need the old value.
  const std::string oldCookie = *client.cookie;
  EXPECT_EQ(server.control("expire-sessions", {{"email", "eve@example.com"}})["expired"], 1);

  // The same expired cookie gets three different answers: status replies 200 with a timeout
  // message, a wallet command 401, and a setting 400. Comparing whole bodies also catches extra
  // fields. All three are asked before the resume, which would make the cookie current again.
  const Reply start = client.status();
  EXPECT_EQ(start.status, 200);
  EXPECT_EQ(start.body, Json({{"status", 0}, {"msg", "session timeout"}}));
  const Reply wallet = client.post({{"listRawTransactions", {{"responseFormat", "json"}}}});
  EXPECT_EQ(wallet.status, 401);
  const Reply settings = client.setting("language", "preferred_language", "en_US");
  EXPECT_EQ(settings.status, 400);
  EXPECT_EQ(settings.body, Json({{"status", 0}, {"msg", "Login is required!"}}));

  const auto resume = [&](const std::string& proof, const std::string& passcode) {
    return client.post({{"status", {{"resumeSession", proof}, {"passcode", passcode}, {"responseFormat", "json"}}}});
  };
  // One factor is wrong at a time: first the passcode, then the proof. Neither is enough alone,
  // and these two refusals do not block the correct attempt that follows.
  EXPECT_EQ(resume(resumeProof(oldCookie), "654321").body["status"], 0);
  EXPECT_EQ(resume(resumeProof("another cookie"), "123456").body["status"], 0);
  const Reply resumed = resume(resumeProof(oldCookie), "123456");
  ASSERT_EQ(resumed.body["status"], 1) << resumed.body.dump();
  EXPECT_EQ(resumed.body["session"]["details"]["passcode"]["value"], "123456");
  ASSERT_TRUE(client.cookie);
  EXPECT_NE(*client.cookie, oldCookie); // the resumed session has a new cookie
  EXPECT_EQ(client.status().body["status"], 1);

  // A separate client presents the old cookie, showing that the resume issued a new session and
  // did not revive the old one.
  Client stale(server);
  stale.cookie = oldCookie;
  EXPECT_EQ(stale.status().body["msg"], "session timeout");
}

TEST_F(DevserverAccounts, IdleSessionTimesOut) {
  // The limit has to be set before construction, so this test runs its own server and leaves the
  // fixture's one alone.
  ServerOptions options;
  options.sessionIdleSeconds = 1;
  Server shortLived(options);
  Client client = signUp(shortLived, "idle@example.com");
  Reply start = client.status();
  // Gives up after 100 waits of 50 ms, about five seconds plus request time. The value call
  // supplies "" while successful replies carry no msg. Polls come much closer together than the
  // one-second limit, so the test relies on status requests not restarting it.
  for (int i = 0; i < 100 && start.body.value("msg", "") != "session timeout"; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // waiting for the idle limit, not measuring it
    start = client.status();
  }
  EXPECT_EQ(start.body["msg"], "session timeout");
}

TEST_F(DevserverAccounts, ResumeIsRefusedAfterRepeatedWrongPasscodes) {
  Client client = signUp(server, "fay@example.com");
  client.setting("biometrics", "passcode", "111111");
  server.control("expire-sessions", {{"email", "fay@example.com"}});
  const std::string cookie = *client.cookie;
  const Json wrong = {{"status", {{"resumeSession", resumeProof(cookie)}, {"passcode", "999999"}}}};
  // Five wrong passcodes with a valid proof use up the attempts.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(client.post(wrong).body["status"], 0);
  // Both proof and passcode are right this time, so the refusal can come only from the earlier
  // failures.
  const Reply late = client.post({{"status", {{"resumeSession", resumeProof(cookie)}, {"passcode", "111111"}}}});
  EXPECT_EQ(late.body["status"], 0);
}

TEST_F(DevserverAccounts, LogoutEndsTheSession) {
  Client client = signUp(server, "gus@example.com");
  const Reply out = client.post({{"logout", Json::object()}});
  EXPECT_EQ(out.body["status"], 1);
  EXPECT_EQ(client.status().body["msg"], "session timeout");
  // A second logout has no session to end and is answered like a setting sent without login, with
  // HTTP 400.
  EXPECT_EQ(client.post({{"logout", Json::object()}}).status, 400);
}

TEST_F(DevserverAccounts, PasswordResetSignsInAndSetsTheNewPassword) {
  signUp(server, "hal@example.com", "Old#Pass123");
  Client client(server);
  const Reply request =
      client.post(fieldsCommand("staticResetPassword", {field("email", "email_address", "hal@example.com")}), false);
  EXPECT_EQ(request.body["status"], 0.5);
  // While the first code is pending, another request is refused instead of sending a new one.
  const Reply repeat =
      client.post(fieldsCommand("staticResetPassword", {field("email", "email_address", "hal@example.com")}), false);
  EXPECT_EQ(repeat.body["status"], 0);
  EXPECT_NE(repeat.body["msg"].get<std::string>().find("Otp already sent"), std::string::npos);
  // An unknown address gets the same answer and no mail.
  const Reply unknown =
      client.post(fieldsCommand("staticResetPassword", {field("email", "email_address", "who@example.com")}), false);
  EXPECT_EQ(unknown.body["status"], 0.5);
  EXPECT_EQ(server.lastCode("who@example.com"), "");

  const std::string code = server.lastCode("hal@example.com");
  // A wrong code does not cancel the reset: the right code is still accepted straight afterwards.
  const Reply bad =
      client.post(fieldsCommand("staticResetPassword", {field("email", "email_address", "hal@example.com"),
                                                        field("otp", "otp", "12345x", "hal@example.com")}));
  EXPECT_EQ(bad.body["status"], 0);
  const Reply confirmed =
      client.post(fieldsCommand("staticResetPassword", {field("email", "email_address", "hal@example.com"),
                                                        field("otp", "otp", code, "hal@example.com")}));
  ASSERT_EQ(confirmed.body["status"], 1) << confirmed.body.dump();
  EXPECT_TRUE(confirmed.body.contains("session"));
  // Sends neither address nor code; the session opened by the confirmed code says whose password
  // to set.
  const Reply changed =
      client.post(fieldsCommand("staticResetPassword", {field("password", "password", "New#Pass123")}));
  EXPECT_EQ(changed.body["status"], 1);

  // Uses a new client so that the result depends on the password and not on the session above.
  Client other(server);
  EXPECT_EQ(other.login("hal@example.com", "Old#Pass123").body["status"], 0);
  EXPECT_EQ(other.login("hal@example.com", "New#Pass123").body["status"], 1);
}

TEST_F(DevserverAccounts, PasswordChangeEndsOtherSessions) {
  Client first = signUp(server, "ida@example.com", "Old#Pass123");
  Client second(server);
  second.login("ida@example.com", "Old#Pass123");
  // The reset command also serves as the password change when a signed-in client sends just the
  // new password.
  EXPECT_EQ(
      first.post(fieldsCommand("staticResetPassword", {field("password", "password", "New#Pass123")})).body["status"],
      1);
  // The session that made the change survives, while the one opened elsewhere with the old
  // password ends.
  EXPECT_EQ(first.status().body["status"], 1);
  EXPECT_EQ(second.status().body["msg"], "session timeout");
}

TEST_F(DevserverAccounts, SettingsAreCheckedAndShownInTheSession) {
  Client client = signUp(server, "jon@example.com");
  // One command may carry several fields, and null is an accepted value for device_id.
  const Reply passcode = client.post(fieldsCommand(
      "staticUpdateUser", {field("biometrics", "passcode", "246810"), field("device_id", "device_id", nullptr)}));
  ASSERT_EQ(passcode.body["status"], 1);
  // The first argument of field comes back as the type and the second is the key it is stored
  // under.
  EXPECT_EQ(passcode.body["session"]["details"]["passcode"], Json({{"type", "biometrics"}, {"value", "246810"}}));
  EXPECT_TRUE(passcode.body["session"]["details"]["device_id"]["value"].is_null());

  const Reply notifications =
      client.post(fieldsCommand("staticUpdateUser", {field("notifications", "price_changes_notifications", 0),
                                                     field("notifications", "news_notifications", 1),
                                                     field("notifications", "promotions_notifications", 0)}));
  EXPECT_EQ(notifications.body["session"]["details"]["price_changes_notifications"]["value"], 0);

  // Contacts are kept as text that holds JSON, and the text must come back unchanged.
  const std::string contacts = R"([{"name":"Ann","username":"ann","isInternal":true}])";
  EXPECT_EQ(client.setting("contacts", "contacts", contacts).body["session"]["details"]["contacts"]["value"], contacts);
  EXPECT_EQ(client.setting("privacy", "twofa_auth", "1").body["session"]["details"]["twofa_auth"]["value"], "1");

  // Each bad value is refused and changes nothing.
  EXPECT_EQ(client.setting("biometrics", "passcode", "12ab56").body["status"], 0);
  EXPECT_EQ(client.setting("privacy", "twofa_auth", "yes").body["status"], 0);
  EXPECT_EQ(client.setting("contacts", "contacts", "not json").body["status"], 0);
  // This setting takes a number, so the text "1" is refused, although twofa_auth accepts exactly
  // that.
  EXPECT_EQ(client.setting("notifications", "news_notifications", "1").body["status"], 0);
  EXPECT_EQ(client.setting("misc", "is_admin", "1").body["status"], 0);
  // An update is applied whole or not at all: 135790 is a valid passcode, but twofa_auth "2" is
  // not, so the stored passcode stays 246810.
  const Reply mixed = client.post(fieldsCommand(
      "staticUpdateUser", {field("biometrics", "passcode", "135790"), field("privacy", "twofa_auth", "2")}));
  EXPECT_EQ(mixed.body["status"], 0);
  EXPECT_EQ(client.status().body["session"]["details"]["passcode"]["value"], "246810");
}

TEST_F(DevserverAccounts, UsernameClaimAndAvailability) {
  Client ann = signUp(server, "kim@example.com");
  Client bob = signUp(server, "lee@example.com");
  const auto available = [&](const std::string& name) {
    return bob.post({{"userNameExists", {{"username", name}, {"responseFormat", "json"}}}}).body;
  };
  EXPECT_EQ(available("kimberly")["status"], 1);
  const Reply claimed = ann.setting("username", "user_name", "kimberly");
  ASSERT_EQ(claimed.body["status"], 1);
  EXPECT_EQ(claimed.body["session"]["details"]["user_name"]["value"], "kimberly");

  // Names are compared without regard to case, yet the reply repeats the spelling that was asked
  // for.
  const Json taken = available("KIMBERLY");
  EXPECT_EQ(taken["status"], 0);
  EXPECT_EQ(taken["username"], "KIMBERLY");
  ASSERT_FALSE(taken["suggestions"].empty());
  // Suggestions are put back through the same query, since one that is already taken would be
  // useless.
  for (const Json& suggestion : taken["suggestions"])
    EXPECT_EQ(available(suggestion.get<std::string>())["status"], 1);
  // The claim itself enforces uniqueness too, so a client that skips the availability query gains
  // nothing.
  EXPECT_EQ(bob.setting("username", "user_name", "Kimberly").body["status"], 0);
  // Status 0 does not always mean taken: nobody here has claimed this two-letter name.
  EXPECT_EQ(available("ab")["status"], 0);
}

TEST_F(DevserverAccounts, ClosedAccountLogsInAsDeletedAndCanBeRecovered) {
  Client client = signUp(server, "max@example.com", "Close#Me123");
  // A wrong password leaves the account open, as the next call can still close it.
  const Reply wrong = client.post({{"deleteMyAccount", {{"password", "nope"}, {"responseFormat", "json"}}}});
  EXPECT_EQ(wrong.body["status"], 0);
  EXPECT_FALSE(wrong.body["error"].get<std::string>().empty());
  const Reply closed = client.post({{"deleteMyAccount", {{"password", "Close#Me123"}, {"responseFormat", "json"}}}});
  EXPECT_EQ(closed.body["status"], 1);
  EXPECT_EQ(client.status().body["msg"], "session timeout");

  const Reply login = client.login("max@example.com", "Close#Me123");
  // Login to a closed account succeeds, because recovery needs a session; the account status is
  // what tells the client about the closure.
  ASSERT_EQ(login.body["status"], 1);
  EXPECT_EQ(login.body["session"]["account status"], "deleted");
  // Until recovery, even a valid setting is refused despite the fresh login.
  EXPECT_EQ(client.setting("language", "preferred_language", "en_US").body["status"], 0);
  EXPECT_EQ(client.post({{"recoverMyAccount", {{"password", "wrong"}}}}).body["status"], 0);
  EXPECT_EQ(client.post({{"recoverMyAccount", {{"password", "Close#Me123"}}}}).body["status"], 1);
  // The session opened while the account was closed carries on as an enabled one, with no new
  // login.
  EXPECT_EQ(client.status().body["session"]["account status"], "enabled");
}

} // namespace
