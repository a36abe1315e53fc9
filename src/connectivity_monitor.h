#pragma once

#include "platform/connectivity.h"

#include <QObject>

class Navigator;

// Sends the user to the no-internet page when the machine loses its last usable link.
// Listens for the whole run; the page is never stacked twice.
class ConnectivityMonitor : public QObject {
  Q_OBJECT
public:
  ConnectivityMonitor(Connectivity& connectivity, Navigator& navigator, QObject* parent = nullptr);

  // Wi-Fi, mobile, Ethernet and VPN carry the application; Bluetooth alone does not.
  static bool isOnline(const QList<Connectivity::Kind>& kinds);

  void onConnectivityChanged(const QList<Connectivity::Kind>& kinds);

private:
  Navigator& navigator_;
};
