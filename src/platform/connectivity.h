#pragma once

#include <QList>
#include <QObject>

// Which kinds of network link the machine has right now.
class Connectivity : public QObject {
  Q_OBJECT
public:
  enum class Kind { Wifi, Mobile, Ethernet, Vpn, Bluetooth, None };
  Q_ENUM(Kind)
  using QObject::QObject;
  virtual QList<Kind> current() const = 0;
signals:
  void changed(const QList<Connectivity::Kind>& kinds);
};
