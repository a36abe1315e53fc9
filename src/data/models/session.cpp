/*
 * Builds the session record from a reply and answers simple questions from its stored fields.
 * Absent members take defaults here, while members of a wrong type throw out of fromJson, so a
 * caller gets a whole session or none.
 */
#include "data/models/session.h"

#include "data/models/session_model.h"

namespace {

// The backend sends an object here when it could not total the wallet; that means 0.
Number readAccountValue(const JsonObjectReader& in) {
  const std::optional<JsonValue> value = in.find("accountValueInDollar");
  // Only an object counts as 0 here; a text or a list goes on to numberOr(), which throws.
  if (value && value->is_object())
    return 0;
  return in.numberOr("accountValueInDollar", 0);
}

} // namespace

Session Session::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "session");
  Session s;
  s.details = in.optionalRecord<SessionDetails>("details").value_or(SessionDetails{});
  in.checkText("id", Presence::Optional);
  in.checkText("group", Presence::Optional);
  s.accountStatus = in.textOr("account status", QStringLiteral("enabled"));
  s.walletType = in.textOr("profile", QStringLiteral("Centralized"));
  s.accountValueInDollar = readAccountValue(in);
  s.currencyList = in.records<CurrencyModel>("currencyList", Presence::Optional, NullElement::EmptyObject);
  // Parsed only for checking: one malformed entry fails the whole session.
  in.checkRecords<SessionModel>("otherSessions", Presence::Optional);
  return s;
}

namespace {
QString valueOf(const std::optional<ParametersModel>& parameter) {
  return parameter ? parameter->value.value_or(QString()) : QString();
}
} // namespace

QString Session::passcode() const {
  return details ? valueOf(details->passcode) : QString();
}

QString Session::username() const {
  return details ? valueOf(details->userName) : QString();
}

bool Session::isClosing() const {
  return accountStatus.value_or(QString()).toLower() == QLatin1String("deleted");
}
