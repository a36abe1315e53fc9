#pragma once

#include <QObject>
#include <QString>
#include <optional>

class DeviceInfo : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  // The machine's own identifier; nullopt when the platform gives none.
  virtual std::optional<QString> deviceId() const = 0;
};
