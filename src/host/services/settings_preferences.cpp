/*
 * Stores preferences as strings through QSettings, which holds changes in memory and writes them
 * out later or on sync().
 */
#include "services/settings_preferences.h"

SettingsPreferences::SettingsPreferences(QObject* parent)
    : Preferences(parent), settings_(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("velorapay"),
                                     QStringLiteral("velorapay")) {}

std::optional<QString> SettingsPreferences::value(const QString& key) const {
  // Tells a missing key (nullopt) from a stored empty string.
  if (!settings_.contains(key))
    return std::nullopt;
  return settings_.value(key).toString();
}

void SettingsPreferences::setValue(const QString& key, const QString& value) {
  settings_.setValue(key, value);
}

void SettingsPreferences::remove(const QString& key) {
  // QSettings also removes the keys grouped below this one, such as "key/child".
  settings_.remove(key);
}

void SettingsPreferences::sync() {
  settings_.sync();
}
