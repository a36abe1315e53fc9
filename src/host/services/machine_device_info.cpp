#include "services/machine_device_info.h"

#include <QFile>

MachineDeviceInfo::MachineDeviceInfo(QObject* parent)
    : MachineDeviceInfo({QStringLiteral("/etc/machine-id"), QStringLiteral("/var/lib/dbus/machine-id")}, parent) {}

MachineDeviceInfo::MachineDeviceInfo(QStringList idFiles, QObject* parent)
    : DeviceInfo(parent), idFiles_(std::move(idFiles)) {}

std::optional<QString> MachineDeviceInfo::deviceId() const {
  for (const QString& path : idFiles_) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
      continue;
    // An empty file stands for a machine whose identifier is not set up yet.
    const QString id = QString::fromLatin1(file.readAll()).trimmed();
    if (!id.isEmpty())
      return id;
  }
  return std::nullopt;
}
