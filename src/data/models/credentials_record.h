#pragma once

#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <optional>

struct Session;

// What the client keeps to unlock a returning user: the passcode and the wallet kind.
// Stored in the secure store as the Base64 text of its JSON form, members in the order
// "biometrics_type", "value", "wallet_type".
struct CredentialsRecord {
  QString biometricsType;
  QString value;      // the passcode; "0" when a stored record has none
  QString walletType; // written for the backend's sake, never read back

  static CredentialsRecord forPasscode(const QString& passcode, const QString& walletType);
  // The passcode and wallet kind a signed-in session carries; an empty passcode when it has none.
  static CredentialsRecord forSession(const Session& session);

  nlohmann::ordered_json toJson() const;
  QString toStoredForm() const; // Base64 of the JSON text

  // Reads a decoded record. nullopt when the text is not a JSON object or a member that is
  // read is not a text.
  static std::optional<CredentialsRecord> fromJsonText(const QString& jsonText);
  // Decodes and reads a stored record; nullopt for malformed Base64 as well.
  static std::optional<CredentialsRecord> fromStoredForm(const QString& base64);
};
