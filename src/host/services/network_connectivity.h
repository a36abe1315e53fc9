#pragma once

#include "platform/connectivity.h"

#include <QNetworkInterface>

// Connection kinds from Qt's network information backend (NetworkManager where it runs,
// otherwise the best backend this machine has), completed by the machine's interfaces:
// - no backend reachability, or it says Disconnected: no link at all (None);
// - the backend's transport medium gives the kind (Cellular is Mobile); when it has none,
//   the up and running interfaces give it (Wi-Fi and Ethernet interfaces);
// - a VPN is no transport medium in Qt, so any up and running PPP, tunnel (Virtual) or
//   tun*/wg*/ppp* interface adds Vpn.
class NetworkConnectivity : public Connectivity {
  Q_OBJECT
public:
  explicit NetworkConnectivity(QObject* parent = nullptr);

  // Loads the backend and follows its changes; once is enough. Until then the interfaces alone
  // tell the links.
  void watch();

  QList<Kind> current() const override;

  // What an interface tells about the machine's links, read by classifyInterfaces.
  struct InterfaceFacts {
    QString name;
    QNetworkInterface::InterfaceType type = QNetworkInterface::Unknown;
    QNetworkInterface::InterfaceFlags flags;
  };
  static QList<Kind> classifyInterfaces(const QList<InterfaceFacts>& interfaces);
  static bool isVpn(const InterfaceFacts& facts);

private:
  void publish();

  bool watching_ = false;
};
