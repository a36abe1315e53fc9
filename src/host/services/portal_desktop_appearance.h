#pragma once

#include "platform/desktop_appearance.h"

#include <QDBusVariant>

// The desktop's colour-scheme preference through the XDG desktop portal's Settings interface
// ("org.freedesktop.appearance" "color-scheme": 0 no preference, 1 prefer dark, 2 prefer light),
// read once without waiting (ReadOne, or Read on portals older than it) and followed through
// SettingChanged. Without a portal the desktop has no preference.
class PortalDesktopAppearance : public DesktopAppearance {
  Q_OBJECT
public:
  explicit PortalDesktopAppearance(QObject* parent = nullptr);

  ColorScheme colorScheme() const override { return scheme_; }

private slots:
  void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
  void read(const QString& method);
  void take(const QVariant& value);

  ColorScheme scheme_ = ColorScheme::NoPreference;
  bool changedWhileReading_ = false;
};
