/*
 * Turns a change of the machine's links into at most one new no-internet page; a regained link
 * leaves the page where it is.
 */
#include "connectivity_monitor.h"

#include "state/navigator.h"

ConnectivityMonitor::ConnectivityMonitor(Connectivity& connectivity, Navigator& navigator, QObject* parent)
    : QObject(parent), navigator_(navigator) {
  connect(&connectivity, &Connectivity::changed, this, &ConnectivityMonitor::onConnectivityChanged);
}

bool ConnectivityMonitor::isOnline(const QList<Connectivity::Kind>& kinds) {
  using Kind = Connectivity::Kind;
  return kinds.contains(Kind::Wifi) || kinds.contains(Kind::Mobile) || kinds.contains(Kind::Ethernet) ||
         kinds.contains(Kind::Vpn);
}

void ConnectivityMonitor::onConnectivityChanged(const QList<Connectivity::Kind>& kinds) {
  if (isOnline(kinds))
    return;
  // Matching part of the current path keeps a further offline change, such as Bluetooth going too,
  // from pushing the page again.
  if (!navigator_.currentPath().contains(QLatin1String("internet-connection")))
    navigator_.push(Route::internetConnection());
}
