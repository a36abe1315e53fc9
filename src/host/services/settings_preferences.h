#pragma once

#include "platform/preferences.h"

#include <QSettings>

// The preference store: one settings file in the user's configuration folder
// ($XDG_CONFIG_HOME/velorapay/velorapay.conf).
class SettingsPreferences : public Preferences {
  Q_OBJECT
public:
  explicit SettingsPreferences(QObject* parent = nullptr);

  std::optional<QString> value(const QString& key) const override;
  void setValue(const QString& key, const QString& value) override;
  void remove(const QString& key) override;
  void sync() override;

  QString fileName() const { return settings_.fileName(); }

private:
  QSettings settings_;
};
