#pragma once

#include "platform/device_info.h"

#include <QStringList>

// The machine identifier systemd and D-Bus keep: /etc/machine-id, else the older
// /var/lib/dbus/machine-id; nullopt when neither holds one.
class MachineDeviceInfo : public DeviceInfo {
  Q_OBJECT
public:
  explicit MachineDeviceInfo(QObject* parent = nullptr);
  // Reads the given files in order instead of the system's.
  MachineDeviceInfo(QStringList idFiles, QObject* parent);

  std::optional<QString> deviceId() const override;

private:
  QStringList idFiles_;
};
