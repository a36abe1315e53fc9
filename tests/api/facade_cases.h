/*
 * Holds the tables of facade operations and the helpers that judge them. A case is built by
 * operation(), which wraps one call in three closures: one that just runs it, one that compares
 * the result with the record read from a good reply, and one that compares it with the fallback.
 * The server must be scripted to match before a closure is run. expectedBody and
 * expectedCookieHeader then give what the recorded request should hold, and the fixture at the end
 * stores the cookie those headers are built from.
 */
#pragma once

// Every operation of both facades with representative arguments: the exact body the
// backend must receive, how the cookie goes, a reply the record is read from, and the
// fallback record. Field ids are written as #(text form)# and stand for its MD5.

#include "api_test_fixture.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <concepts>
#include <functional>
#include <type_traits>

// How the stored cookie travels. Session sends it as VLPCOOKIE and CreateUser sends the same
// stored value as createUserCookie; None means no Cookie header at all, even though a cookie is
// stored. In the tables below None belongs to the two requests for an email code and CreateUser to
// registerAccount; the rest use Session.
enum class CookieSent { Session, None, CreateUser };

// Texts the log must never show.
inline const QString SecretPassword = QStringLiteral("Pa55-w0rd-secret");
inline const QString SecretPasscode = QStringLiteral("918273");
inline const QString SecretProof = QStringLiteral("resume-proof-secret-77");
inline const QString SecretCookie = QStringLiteral("VLP-session-cookie-secret-0042");

struct OperationCase {
  // Becomes part of the test's name through caseName, so it must be unique within its table and
  // hold only letters, digits and underscores. Several cases of one operation are told apart by a
  // suffix, such as send_token and send_coin.
  const char* name;
  std::function<void(Repository&)> run;
  const char* body;
  CookieSent cookie;
  const char* successReply;                       // a 200 body the record is read from
  std::function<bool(Repository&)> readsReply;    // the record equals the reader's result
  std::function<bool(Repository&)> givesFallback; // the record equals the fallback
};

// Compares two records with == where their type has one. The others are judged by their list
// alone, so a type without == must have a list member or this does not compile.
template <class R> bool sameRecord(const R& a, const R& b) {
  if constexpr (std::equality_comparable<R>)
    return a == b;
  else
    return a.list == b.list;
}
// An operation that hands back what became of the command: its fallback is no record.
template <class R> bool sameRecord(const Outcome<R>& a, const Outcome<R>& b) {
  // Two outcomes without a record are equal, and one with a record never equals one without. The
  // first comparison guards the dereference: once both sides agree, checking a alone is enough to
  // know that b holds a record too. Only the record is compared.
  return a.record.has_value() == b.record.has_value() && (!a.record || sameRecord(*a.record, *b.record));
}

// Tells at compile time whether an operation's result is an Outcome around a record. The general
// case says no; the specialisation below says yes and names the inner type as Record, which
// recordOf needs because it calls fromJson on the record and not on the wrapper.
template <class R> struct OutcomeOf : std::false_type {};
template <class R> struct OutcomeOf<Outcome<R>> : std::true_type {
  using Record = R;
};
// What the operation reads from a 200 reply.
template <class R> R recordOf(const char* reply) {
  // The choice has to be made with if constexpr: a plain if would compile both branches for every
  // R, and a bare record has no Record type to name. The reply must be valid JSON, since the
  // parsed document is used without a check.
  if constexpr (OutcomeOf<R>::value)
    return R{OutcomeOf<R>::Record::fromJson(JsonDocument::parse(reply)->root())};
  else
    return R::fromJson(JsonDocument::parse(reply)->root());
}

// Builds a case from one call. R is deduced from the fallback alone, so the fallback must have the
// very type that the call's task yields, or sameRecord does not match. Call is a function from
// Repository& to a task, and each closure makes the call afresh, so running two closures sends two
// requests.
template <class R, class Call>
OperationCase operation(const char* name, Call call, const char* body, CookieSent cookie, const char* successReply,
                        R fallback) {
  // The closures capture copies, because the case outlives this function's arguments. For body and
  // successReply the copy is only a pointer, so the text behind it must live as long as the case
  // does: a string literal or a static string will do, a local std::string will not.
  return {name,
          [call](Repository& repository) { awaitTask(call(repository)); },
          body,
          cookie,
          successReply,
          [call, successReply](Repository& repository) {
            return sameRecord(awaitTask(call(repository)), recordOf<R>(successReply));
          },
          [call, fallback](Repository& repository) { return sameRecord(awaitTask(call(repository)), fallback); }};
}

// The expected body with each #(text form)# replaced by the MD5 of that text.
inline QByteArray expectedBody(const char* templateText) {
  QString out = QString::fromUtf8(templateText);
  // The lazy .*? stops at the first )# after #(. A greedy one would run from the first marker to
  // the last, as a body with fields holds two for each field: one as the key and one as the id.
  // The text between must not contain )# itself.
  static const QRegularExpression marker(QStringLiteral("#\\((.*?)\\)#"));
  // Replaces one marker at a time and searches again from the start, since the 32 hex digits shift
  // everything after them. A digest cannot form a marker, so each pass leaves one fewer and the
  // loop ends. For addUsername, #({type: username, name: user_name, value: ana})# turns into the
  // MD5 of {type: username, name: user_name, value: ana}, first as the key and in the next pass as
  // the id.
  for (auto match = marker.match(out); match.hasMatch(); match = marker.match(out)) {
    const QByteArray md5 = QCryptographicHash::hash(match.captured(1).toUtf8(), QCryptographicHash::Md5).toHex();
    out.replace(match.capturedStart(), match.capturedLength(), QString::fromLatin1(md5));
  }
  return out.toUtf8();
}

// nullopt stands for a header that must be absent, which differs from one that is present and
// empty. The value matches what FacadeTest puts in the store, so it holds only for requests sent
// with that cookie stored.
inline std::optional<QByteArray> expectedCookieHeader(CookieSent cookie) {
  switch (cookie) {
  case CookieSent::Session:
    return "VLPCOOKIE=" + SecretCookie.toUtf8();
  case CookieSent::CreateUser:
    return "createUserCookie=" + SecretCookie.toUtf8();
  case CookieSent::None:
    return std::nullopt;
  }
  return std::nullopt;
}

inline MainAppResponse mainFailure(std::optional<QString> msg) {
  // Every main-response fallback in the tables has status 0 and goes through here, except
  // resumeSession, whose fallback has no status and is spelled out. Passing {} gives no message at
  // all, as login expects.
  return {Number(0), std::move(msg), {}};
}

// Cases for the authentication facade. Registration steps go under staticCreateUser, password
// resets under staticResetPassword and profile settings under staticUpdateUser, each with a fields
// object keyed by field id. Two calls may share a body and still need a case each: changePassword
// and resetPasswordCreateNewPassowrd send the same body and differ only in the message of the
// fallback. Messages are compared as written, spelling included.
inline QList<OperationCase> authenticationCases() {
  const char* session = R"({"status":1,"msg":"ok","session":{"profile":"Centralized"}})";
  const char* registration = R"({"status":1,"msg":"sent","otps":[{"status":1,"msg":"mail"}]})";
  const RegistrationResponseModel registrationFailure{0.0, std::nullopt, {}};
  return {
      operation(
          "getAppStartPage", [](Repository& r) { return r.authenticationApi().getAppStartPage(); },
          R"({"status":{"responseFormat":"json"}})", CookieSent::Session, session, mainFailure({})),
      operation(
          "resumeSession",
          [](Repository& r) { return r.authenticationApi().resumeSession(SecretPasscode, SecretProof); },
          R"({"status":{"resumeSession":"resume-proof-secret-77","passcode":"918273","responseFormat":"json"}})",
          CookieSent::Session, session,
          MainAppResponse{std::nullopt, QStringLiteral("Error occured resume session"), {}}),
      operation(
          "login", [](Repository& r) { return r.authenticationApi().login("ana@example.com", SecretPassword); },
          R"({"staticLoginUser":{"fields":{)"
          R"("#({type: email, name: email_address, value: ana@example.com})#":{"id":"#({type: email, name: email_address, value: ana@example.com})#","type":"email","name":"email_address","value":"ana@example.com"},)"
          R"("#({type: password, name: password, value: Pa55-w0rd-secret})#":{"id":"#({type: password, name: password, value: Pa55-w0rd-secret})#","type":"password","name":"password","value":"Pa55-w0rd-secret"}},"responseFormat":"json"}})",
          CookieSent::Session, session, mainFailure({})),
      operation(
          "emailAndPhoneRequestOTP",
          [](Repository& r) { return r.authenticationApi().emailAndPhoneRequestOTP("ana@example.com"); },
          R"({"staticCreateUser":{"fields":{)"
          R"("#({type: email, name: email_address, value: ana@example.com})#":{"id":"#({type: email, name: email_address, value: ana@example.com})#","type":"email","name":"email_address","value":"ana@example.com"}},"responseFormat":"json"}})",
          CookieSent::None, registration, registrationFailure),
      operation(
          "validateEmailOTP",
          [](Repository& r) { return r.authenticationApi().validateEmailOTP("ana@example.com", "123456"); },
          R"({"staticCreateUser":{"fields":{)"
          R"("#({type: email, name: email_address, value: ana@example.com})#":{"id":"#({type: email, name: email_address, value: ana@example.com})#","type":"email","name":"email_address","value":"ana@example.com"},)"
          R"("#({type: otp, target: ana@example.com, name: otp, value: 123456})#":{"id":"#({type: otp, target: ana@example.com, name: otp, value: 123456})#","type":"otp","name":"otp","value":"123456","target":"ana@example.com"}},"responseFormat":"json"}})",
          CookieSent::Session, registration, registrationFailure),
      operation(
          "registerAccount", [](Repository& r) { return r.authenticationApi().registerAccount(SecretPassword); },
          R"({"staticCreateUser":{"fields":{)"
          R"("#({type: password, name: password, value: Pa55-w0rd-secret})#":{"id":"#({type: password, name: password, value: Pa55-w0rd-secret})#","type":"password","name":"password","value":"Pa55-w0rd-secret"}},"responseFormat":"json"}})",
          CookieSent::CreateUser, registration, registrationFailure),
      operation(
          "enableBiometrics",
          [](Repository& r) { return r.authenticationApi().enableBiometrics(SecretPasscode, std::nullopt); },
          R"({"staticUpdateUser":{"fields":{)"
          R"("#({type: biometrics, name: passcode, value: 918273})#":{"id":"#({type: biometrics, name: passcode, value: 918273})#","type":"biometrics","name":"passcode","value":"918273"},)"
          R"("#({type: device_id, name: device_id, value: null})#":{"id":"#({type: device_id, name: device_id, value: null})#","type":"device_id","name":"device_id","value":null}},"responseFormat":"json"}})",
          CookieSent::Session, session, mainFailure(QStringLiteral("Error occured biometrics enable"))),
      operation(
          "enableBiometrics_device",
          [](Repository& r) {
            // The same call as the case before, now with a device id. With nullopt the device_id
            // field is still sent, its value null in JSON and the word null in the hashed text;
            // here uuid-1 stands in both places.
            return r.authenticationApi().enableBiometrics(SecretPasscode, QStringLiteral("uuid-1"));
          },
          R"({"staticUpdateUser":{"fields":{)"
          R"("#({type: biometrics, name: passcode, value: 918273})#":{"id":"#({type: biometrics, name: passcode, value: 918273})#","type":"biometrics","name":"passcode","value":"918273"},)"
          R"("#({type: device_id, name: device_id, value: uuid-1})#":{"id":"#({type: device_id, name: device_id, value: uuid-1})#","type":"device_id","name":"device_id","value":"uuid-1"}},"responseFormat":"json"}})",
          CookieSent::Session, session, mainFailure(QStringLiteral("Error occured biometrics enable"))),
      operation(
          "resetPasswordEmailRequestOTP",
          [](Repository& r) { return r.authenticationApi().resetPasswordEmailRequestOTP("ana@example.com"); },
          R"({"staticResetPassword":{"fields":{)"
          R"("#({type: email, name: email_address, value: ana@example.com})#":{"id":"#({type: email, name: email_address, value: ana@example.com})#","type":"email","name":"email_address","value":"ana@example.com"}},"responseFormat":"json"}})",
          CookieSent::None, R"({"status":0.5,"msg":"sent","otps":{"received":"mail"}})",
          ResetPasswordResponseModel{0.0, QStringLiteral("Error occured email otp")}),
      operation(
          "resetPasswordValidateEmailOTP",
          [](Repository& r) {
            // The code field shows two orders at once: in the hashed text target comes second,
            // while in the JSON map it comes last. Putting both in the same order would change
            // either the id or the body.
            return r.authenticationApi().resetPasswordValidateEmailOTP("ana@example.com", "654321");
          },
          R"({"staticResetPassword":{"fields":{)"
          R"("#({type: email, name: email_address, value: ana@example.com})#":{"id":"#({type: email, name: email_address, value: ana@example.com})#","type":"email","name":"email_address","value":"ana@example.com"},)"
          R"("#({type: otp, target: ana@example.com, name: otp, value: 654321})#":{"id":"#({type: otp, target: ana@example.com, name: otp, value: 654321})#","type":"otp","name":"otp","value":"654321","target":"ana@example.com"}},"responseFormat":"json"}})",
          CookieSent::Session, session, mainFailure(QStringLiteral("Error occured validation email otp"))),
      operation(
          "resetPasswordCreateNewPassowrd",
          [](Repository& r) { return r.authenticationApi().resetPasswordCreateNewPassowrd(SecretPassword); },
          R"({"staticResetPassword":{"fields":{)"
          R"("#({type: password, name: password, value: Pa55-w0rd-secret})#":{"id":"#({type: password, name: password, value: Pa55-w0rd-secret})#","type":"password","name":"password","value":"Pa55-w0rd-secret"}},"responseFormat":"json"}})",
          CookieSent::Session, session, mainFailure(QStringLiteral("Error occured create new password"))),
      operation(
          "changePassword", [](Repository& r) { return r.authenticationApi().changePassword(SecretPassword); },
          R"({"staticResetPassword":{"fields":{)"
          R"("#({type: password, name: password, value: Pa55-w0rd-secret})#":{"id":"#({type: password, name: password, value: Pa55-w0rd-secret})#","type":"password","name":"password","value":"Pa55-w0rd-secret"}},"responseFormat":"json"}})",
          CookieSent::Session, session, mainFailure(QStringLiteral("Error occured validation email otp"))),
      operation(
          "addUsername", [](Repository& r) { return r.authenticationApi().addUsername("ana"); },
          R"({"staticUpdateUser":{"fields":{)"
          R"("#({type: username, name: user_name, value: ana})#":{"id":"#({type: username, name: user_name, value: ana})#","type":"username","name":"user_name","value":"ana"}},"responseFormat":"json"}})",
          CookieSent::Session, session, mainFailure(QStringLiteral("Error occured username"))),
      // Only news switched on: written price changes, news, promotions, as integers.
      operation(
          "enableNotification",
          [](Repository& r) { return r.authenticationApi().enableNotification(true, false, false); },
          R"({"staticUpdateUser":{"fields":{)"
          R"("#({type: notifications, name: price_changes_notifications, value: 0})#":{"id":"#({type: notifications, name: price_changes_notifications, value: 0})#","type":"notifications","name":"price_changes_notifications","value":0},)"
          R"("#({type: notifications, name: news_notifications, value: 1})#":{"id":"#({type: notifications, name: news_notifications, value: 1})#","type":"notifications","name":"news_notifications","value":1},)"
          R"("#({type: notifications, name: promotions_notifications, value: 0})#":{"id":"#({type: notifications, name: promotions_notifications, value: 0})#","type":"notifications","name":"promotions_notifications","value":0}},"responseFormat":"json"}})",
          CookieSent::Session, session, mainFailure(QStringLiteral("Error occured notification enable"))),
  };
}

// Cases for the customers' facade, all sent with the session cookie. Where an operation has a
// token and a coin shape, each has its own case. Some operations expect equal bodies: setPasscode
// matches updateSetting with a passcode field, and saveContacts matches addContact. Two bodies
// carry no responseFormat, those of logout and send_coin, so a change that adds it everywhere
// would break them.
inline QList<OperationCase> customerCases() {
  const char* session = R"({"status":1,"msg":"ok","session":{"profile":"Centralized"}})";
  // Read into two different record types, for one currency and for all of them, so the reply must
  // satisfy both readers.
  const char* transactions =
      R"({"status":1,"list":[{"To":"0xabc","Time":1700000000,"Fee":0.1,"Currency":"ETH","Coin":"eth","CoinName":"Ethereum"}]})";
  // The reply mixes number forms: market_cap is an integer, current_price a real and
  // market_cap_change_24h a quoted number, so the record's reader has to take all three.
  const char* coin =
      R"({"name":"Bitcoin","description":"d","image":{"thumb":"t","small":"s","large":"l"},"current_price":1.5,)"
      R"("market_cap":1,"total_volume":2,"price_change_percentage_24h":0.5,"circulating_supply":3.0,)"
      R"("sparkline_7d":{"price":[1.0,2.0]},"symbol":"btc","ath":1,"ath_change_percentage":1,"atl":1,)"
      R"("atl_change_percentage":1,"market_cap_fdv_ratio":1,"high_24h":1,"low_24h":1,"price_change_24h":1,)"
      R"("price_change_percentage_7d":1,"price_change_percentage_14d":1,"price_change_percentage_30d":1,)"
      R"("price_change_percentage_60d":1,"market_cap_change_percentage_24h":1,"price_change_24h_in_currency":1,)"
      R"("price_change_percentage_1h_in_currency":1,"price_change_percentage_24h_in_currency":1,)"
      R"("price_change_percentage_7d_in_currency":1,"price_change_percentage_14d_in_currency":1,)"
      R"("price_change_percentage_30d_in_currency":1,"price_change_percentage_60d_in_currency":1,)"
      R"("market_cap_change_24h_in_currency":1,"market_cap_change_percentage_24h_in_currency":1,)"
      R"("market_cap_change_24h":"12.5","total_supply":21000000,"market_cap_rank":1,"fully_diluted_valuation":5,)"
      R"("ath_date":"2021-11-10T14:24:11.849Z","atl_date":"2013-07-06T00:00:00.000Z","last_updated":"2024-03-05T10:20:00.000Z"})";
  // Static because the case keeps only the pointer from c_str(). The text is joined at run time,
  // so as a plain local it would be destroyed when this function returns and the case would be
  // left with a dangling pointer; the plain literals around it need no such care. Here list holds
  // one object, not an array.
  static const std::string coinReply = std::string(R"({"status":1,"list":)") + coin + "}";
  SendQuoteModel quoteFailure;
  quoteFailure.msg = QStringLiteral("get quote error");
  return {
      operation(
          "checkUsernameAvailability", [](Repository& r) { return r.customersApi().checkUsernameAvailability("ana"); },
          R"({"userNameExists":{"username":"ana","responseFormat":"json"}})", CookieSent::Session,
          R"({"status":1,"msg":"","username":"ana"})", UsernameAvailabilityResponse{0}),
      operation(
          "addContact",
          [](Repository& r) {
            // The contact list is itself JSON but travels as text. The id is the MD5 of the bare
            // text, [{"name":"Bo"}] with its quotes unescaped, while in the body the same value
            // sits in a JSON string and every quote gets a backslash.
            return r.customersApi().addContact(
                {{"type", "contacts"}, {"name", "contacts"}, {"value", QStringLiteral(R"([{"name":"Bo"}])")}});
          },
          R"({"staticUpdateUser":{"fields":{"#({type: contacts, name: contacts, value: [{"name":"Bo"}]})#":)"
          R"({"id":"#({type: contacts, name: contacts, value: [{"name":"Bo"}]})#","type":"contacts","name":"contacts","value":"[{\"name\":\"Bo\"}]"}},"responseFormat":"json"}})",
          CookieSent::Session, session, mainFailure(QStringLiteral("Error occured add contact"))),
      operation(
          "validateAddress", [](Repository& r) { return r.customersApi().validateAddress("0xabc"); },
          R"({"validateAddress":{"address":"0xabc","responseFormat":"json"}})", CookieSent::Session,
          R"({"status":1,"details":{"network":"Ethereum","address":"0xabc"},"msg":null,"checks":[]})",
          Outcome<ValidateAddressResponse>{}),
      operation(
          "getCurrencyTransaction_token",
          [](Repository& r) { return r.customersApi().getCurrencyTransaction("eth", QStringLiteral("USDT"), "token"); },
          R"({"blockChain":{"eth":{"wallet":{"listTransactions":{"token":"USDT"}}},"responseFormat":"json"}})",
          CookieSent::Session, transactions, CurrencyTransactionResponse{}),
      operation(
          "getCurrencyTransaction_coin",
          [](Repository& r) { return r.customersApi().getCurrencyTransaction("btc", std::nullopt, "coin"); },
          R"({"blockChain":{"btc":{"wallet":{"listTransactions":{}}},"responseFormat":"json"}})", CookieSent::Session,
          transactions, CurrencyTransactionResponse{}),
      // Only "token" exactly takes the token shape.
      operation(
          "getCurrencyTransaction_Token",
          [](Repository& r) { return r.customersApi().getCurrencyTransaction("eth", QStringLiteral("USDT"), "Token"); },
          R"({"blockChain":{"eth":{"wallet":{"listTransactions":{}}},"responseFormat":"json"}})", CookieSent::Session,
          transactions, CurrencyTransactionResponse{}),
      operation(
          "getAppStatus", [](Repository& r) { return r.customersApi().getAppStatus(); },
          R"({"status":{"responseFormat":"json"}})", CookieSent::Session, session, mainFailure({})),
      operation(
          "updateSetting",
          [](Repository& r) {
            // A field built by the caller goes through unchanged; the setters that follow name the
            // type and field themselves and must arrive at the same kind of body, setPasscode at
            // exactly this one.
            return r.customersApi().updateSetting(
                {{"type", "biometrics"}, {"name", "passcode"}, {"value", SecretPasscode}});
          },
          R"({"staticUpdateUser":{"fields":{"#({type: biometrics, name: passcode, value: 918273})#":)"
          R"({"id":"#({type: biometrics, name: passcode, value: 918273})#","type":"biometrics","name":"passcode","value":"918273"}},"responseFormat":"json"}})",
          CookieSent::Session, session, mainFailure(QStringLiteral("Error occured update setting"))),
      operation(
          "setPasscode", [](Repository& r) { return r.customersApi().setPasscode(SecretPasscode); },
          R"({"staticUpdateUser":{"fields":{"#({type: biometrics, name: passcode, value: 918273})#":)"
          R"({"id":"#({type: biometrics, name: passcode, value: 918273})#","type":"biometrics","name":"passcode","value":"918273"}},"responseFormat":"json"}})",
          CookieSent::Session, session, mainFailure(QStringLiteral("Error occured update setting"))),
      operation(
          "setLanguage", [](Repository& r) { return r.customersApi().setLanguage("ar_ae"); },
          R"({"staticUpdateUser":{"fields":{"#({type: language, name: preferred_language, value: ar_ae})#":)"
          R"({"id":"#({type: language, name: preferred_language, value: ar_ae})#","type":"language","name":"preferred_language","value":"ar_ae"}},"responseFormat":"json"}})",
          CookieSent::Session, session, mainFailure(QStringLiteral("Error occured update setting"))),
      operation(
          "setTwoFactor", [](Repository& r) { return r.customersApi().setTwoFactor("1"); },
          R"({"staticUpdateUser":{"fields":{"#({type: privacy, name: twofa_auth, value: 1})#":)"
          R"({"id":"#({type: privacy, name: twofa_auth, value: 1})#","type":"privacy","name":"twofa_auth","value":"1"}},"responseFormat":"json"}})",
          CookieSent::Session, session, mainFailure(QStringLiteral("Error occured update setting"))),
      operation(
          "setPushToken", [](Repository& r) { return r.customersApi().setPushToken("tok-1"); },
          R"({"staticUpdateUser":{"fields":{"#({type: firebase_token, name: fcm_token, value: tok-1})#":)"
          R"({"id":"#({type: firebase_token, name: fcm_token, value: tok-1})#","type":"firebase_token","name":"fcm_token","value":"tok-1"}},"responseFormat":"json"}})",
          CookieSent::Session, session, mainFailure(QStringLiteral("Error occured update setting"))),
      operation(
          "saveContacts", [](Repository& r) { return r.customersApi().saveContacts(QStringLiteral(R"([{"name":"Bo"}])")); },
          R"({"staticUpdateUser":{"fields":{"#({type: contacts, name: contacts, value: [{"name":"Bo"}]})#":)"
          R"({"id":"#({type: contacts, name: contacts, value: [{"name":"Bo"}]})#","type":"contacts","name":"contacts","value":"[{\"name\":\"Bo\"}]"}},"responseFormat":"json"}})",
          CookieSent::Session, session, mainFailure(QStringLiteral("Error occured add contact"))),
      operation(
          "getCoinDetails", [](Repository& r) { return r.customersApi().getCoinDetails("bitcoin"); },
          R"({"getCoin":{"coin":"bitcoin","responseFormat":"json"}})", CookieSent::Session, coinReply.c_str(),
          CoinDetailsResponse{0, std::nullopt}),
      operation(
          "getMarketsData", [](Repository& r) { return r.customersApi().getMarketsData(); },
          R"({"listCoins":{"responseFormat":"json"}})", CookieSent::Session, R"({"status":1,"list":[]})",
          MarketResponse{0, {}}),
      operation(
          "getNewsData", [](Repository& r) { return r.customersApi().getNewsData(); },
          R"({"news":{"crypto":{},"responseFormat":"json"}})", CookieSent::Session,
          R"({"data":[{"news_url":"u","title":"t","date":"d","source_name":"s","topics":[],"sentiment":"p"}],"total_pages":1})",
          NewsResponse{}),
      operation(
          "send_token",
          [](Repository& r) { return r.customersApi().send("0xabc", "1.25", "eth", QStringLiteral("USDT"), "Token"); },
          R"({"sendCoins":{"coin":"eth","token":"USDT","address":"0xabc","amount":"1.25","responseFormat":"json"}})",
          CookieSent::Session, R"({"status":1,"msg":"sent","hash":"0xh","explorer":"e"})",
          SendResponseModel{0, QStringLiteral("send error"), QString(), {}}),
      operation(
          "send_coin",
          [](Repository& r) { return r.customersApi().send("bc1q", "0.5", "btc", QStringLiteral("BTC"), "coin"); },
          R"({"sendCoins":{"coin":"btc","amount":"0.5","address":"bc1q"}})", CookieSent::Session,
          R"({"status":1,"msg":"sent","hash":null})",
          SendResponseModel{0, QStringLiteral("send error"), QString(), {}}),
      operation(
          "getSendQuote_token",
          [](Repository& r) {
            // The last argument chooses the shape. "token" puts the token inside
            // estimateTransactionCost before address and amount; "coin" leaves it out. Spelling
            // counts differently by operation: getCurrencyTransaction takes the coin shape for
            // "Token", while send takes "Token" as a token. With "coin", send drops the token it
            // was given (BTC) and puts amount before address, where its token body has address
            // first.
            return r.customersApi().getSendQuote("0xabc", "2", "eth", QStringLiteral("usdt"), "token");
          },
          R"({"blockChain":{"eth":{"wallet":{"estimateTransactionCost":{"token":"usdt","address":"0xabc","amount":"2"}}},"responseFormat":"json"}})",
          CookieSent::Session, R"({"status":1,"msg":"","cost":0.01,"unit":"eth","costInDollar":20})", quoteFailure),
      operation(
          "getSendQuote_coin",
          [](Repository& r) { return r.customersApi().getSendQuote("bc1q", "0.5", "btc", std::nullopt, "coin"); },
          R"({"blockChain":{"btc":{"wallet":{"estimateTransactionCost":{"address":"bc1q","amount":"0.5"}}},"responseFormat":"json"}})",
          CookieSent::Session, R"({"status":1,"msg":"","cost":null,"unit":null})", quoteFailure),
      operation(
          "getInternalUsernameAddresses",
          [](Repository& r) { return r.customersApi().getInternalUsernameAddresses("bo"); },
          R"({"getUserName":{"username":"bo","responseFormat":"json"}})", CookieSent::Session,
          R"({"status":1,"list":[{"address":"0x1","blockchain":"","scope":"centralized"}]})",
          UsernameAddressesResponse{0, {}}),
      operation(
          "logout", [](Repository& r) { return r.customersApi().logout(); }, R"({"logout":{}})", CookieSent::Session,
          R"({"status":1,"msg":"bye"})", mainFailure(QStringLiteral("Error occured logout"))),
      operation(
          "deleteAccount", [](Repository& r) { return r.customersApi().deleteAccount(SecretPassword); },
          R"({"deleteMyAccount":{"password":"Pa55-w0rd-secret","responseFormat":"json"}})", CookieSent::Session,
          R"({"status":1,"msg":"gone"})", DeleteAccountResponse{0, {}, {}}),
      operation(
          "getAllCurrenciesTransaction", [](Repository& r) { return r.customersApi().getAllCurrenciesTransaction(); },
          R"({"listRawTransactions":{"responseFormat":"json"}})", CookieSent::Session, transactions,
          TransactionResponseModel{}),
      operation(
          "recoverAccount", [](Repository& r) { return r.customersApi().recoverAccount(SecretPassword); },
          R"({"recoverMyAccount":{"password":"Pa55-w0rd-secret","responseFormat":"json"}})", CookieSent::Session,
          R"({"status":1,"msg":"back"})", DeleteAccountResponse{0, {}, {}}),
      operation(
          "getCoinRate", [](Repository& r) { return r.customersApi().getCoinRate("bitcoin"); },
          R"({"exchangeRate":{"coin":"bitcoin","responseFormat":"json"}})", CookieSent::Session, R"({"usd":64000.5})",
          CurrencyRateResponse{0}),
  };
}

// Runs each case's operation against the fixture's server.
class FacadeTest : public ApiFixture, public ::testing::WithParamInterface<OperationCase> {
protected:
  void SetUp() override {
    ApiFixture::SetUp();
    // The cookie is held before any request is made, so a case marked None shows that the
    // operation leaves it out and not that there was none to send.
    store.values.insert("cookie", SecretCookie);
  }
};

// Can be passed as the last argument of INSTANTIATE_TEST_SUITE_P, so that a failing test shows its
// operation instead of an index.
inline std::string caseName(const ::testing::TestParamInfo<OperationCase>& info) {
  return info.param.name;
}
