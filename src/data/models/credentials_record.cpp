/*
 * Builds the unlock record from a passcode or a session, and converts it to and from its stored
 * text. Writing goes through toJson() and then Base64; reading reverses this, and reports failure
 * as nullopt instead of throwing.
 */
#include "data/models/credentials_record.h"

#include "data/models/session.h"
#include "utilities/utils.h"

#include <nlohmann/json.hpp>

namespace {
constexpr const char* BiometricsTypeKey = "biometrics_type";
constexpr const char* ValueKey = "value";
constexpr const char* WalletTypeKey = "wallet_type";
// A record without a passcode value counts as one that cannot unlock anything.
constexpr const char* MissingValue = "0";

// Absent and null members read as the fallback; anything but a text is malformed.
std::optional<QString> readText(const nlohmann::json& object, const char* key, const QString& fallback) {
  const auto member = object.find(key);
  if (member == object.end() || member->is_null())
    return fallback;
  // A wrong kind is kept apart from a missing member: {"value": 1234} fails the record, while {}
  // reads value as "0".
  if (!member->is_string())
    return std::nullopt;
  return QString::fromStdString(member->get<std::string>());
}
} // namespace

CredentialsRecord CredentialsRecord::forPasscode(const QString& passcode, const QString& walletType) {
  return {QStringLiteral("passcode"), passcode, walletType.toLower()};
}

CredentialsRecord CredentialsRecord::forSession(const Session& session) {
  return forPasscode(session.passcode(), session.walletType.value_or(QString()));
}

nlohmann::ordered_json CredentialsRecord::toJson() const {
  // The ordered type keeps insertion order, so the order of these assignments is the order in the
  // stored text.
  nlohmann::ordered_json json;
  json[BiometricsTypeKey] = biometricsType.toStdString();
  json[ValueKey] = value.toStdString();
  json[WalletTypeKey] = walletType.toStdString();
  return json;
}

QString CredentialsRecord::toStoredForm() const {
  return Utils::base64EncodeString(toJson());
}

std::optional<CredentialsRecord> CredentialsRecord::fromJsonText(const QString& jsonText) {
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // fails the next check too.
  const auto json = nlohmann::json::parse(jsonText.toStdString(), nullptr, /*allow_exceptions=*/false);
  if (!json.is_object())
    return std::nullopt;
  const auto biometricsType = readText(json, BiometricsTypeKey, QString());
  const auto value = readText(json, ValueKey, QString::fromLatin1(MissingValue));
  if (!biometricsType || !value)
    return std::nullopt;
  // walletType stays empty, so writing a record that was read back loses the stored wallet type.
  return CredentialsRecord{*biometricsType, *value, QString()};
}

std::optional<CredentialsRecord> CredentialsRecord::fromStoredForm(const QString& base64) {
  const QString jsonText = Utils::base64DecodeString(base64);
  if (jsonText.isEmpty())
    return std::nullopt;
  return fromJsonText(jsonText);
}
