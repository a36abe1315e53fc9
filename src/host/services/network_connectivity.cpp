/*
 * Works out which kinds of link the machine has, asking Qt's network information backend first and
 * the interface list second. watch() connects the backend's two change signals to publish(), which
 * emits a fresh answer from current(). Nothing is cached, so current() also works while no backend
 * is loaded: instance() is then null and the interfaces alone decide.
 */
#include "services/network_connectivity.h"

#include <QLoggingCategory>
#include <QNetworkInformation>
#include <algorithm>

Q_LOGGING_CATEGORY(lcConnectivity, "velorapay.connectivity")

namespace {
using Kind = Connectivity::Kind;

// IsUp alone is not enough: an interface can be enabled while it has no carrier, such as a network
// card without a cable.
bool isUp(const NetworkConnectivity::InterfaceFacts& facts) {
  return facts.flags.testFlag(QNetworkInterface::IsUp) && facts.flags.testFlag(QNetworkInterface::IsRunning) &&
         !facts.flags.testFlag(QNetworkInterface::IsLoopBack);
}

std::optional<Kind> fromMedium(QNetworkInformation::TransportMedium medium) {
  switch (medium) {
  case QNetworkInformation::TransportMedium::Ethernet:
    return Kind::Ethernet;
  case QNetworkInformation::TransportMedium::WiFi:
    return Kind::Wifi;
  case QNetworkInformation::TransportMedium::Cellular:
    return Kind::Mobile;
  case QNetworkInformation::TransportMedium::Bluetooth:
    return Kind::Bluetooth;
  // Unknown becomes nullopt, which sends current() to the interfaces.
  case QNetworkInformation::TransportMedium::Unknown:
    break;
  }
  return std::nullopt;
}

QList<NetworkConnectivity::InterfaceFacts> machineInterfaces() {
  QList<NetworkConnectivity::InterfaceFacts> facts;
  for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces())
    facts.append({interface.name(), interface.type(), interface.flags()});
  return facts;
}

void appendOnce(QList<Kind>& kinds, Kind kind) {
  if (!kinds.contains(kind))
    kinds.append(kind);
}
} // namespace

NetworkConnectivity::NetworkConnectivity(QObject* parent) : Connectivity(parent) {}

void NetworkConnectivity::watch() {
  if (watching_)
    return;
  // Set before loading, so a failed load is not tried again by a second call.
  watching_ = true;
  using Feature = QNetworkInformation::Feature;
  // The first choice is a backend that offers both features. The default one may lack the
  // transport medium, and current() then takes the kind from the interfaces.
  if (!QNetworkInformation::loadBackendByFeatures(Feature::Reachability | Feature::TransportMedium) &&
      !QNetworkInformation::loadDefaultBackend()) {
    qCWarning(lcConnectivity) << "no network information backend; the interfaces alone tell the links";
    return;
  }
  QNetworkInformation* info = QNetworkInformation::instance();
  qCInfo(lcConnectivity) << "network information backend:" << info->backendName();
  connect(info, &QNetworkInformation::reachabilityChanged, this, &NetworkConnectivity::publish);
  connect(info, &QNetworkInformation::transportMediumChanged, this, &NetworkConnectivity::publish);
}

// The new list is not compared with the last one, so listeners can receive the same list twice in
// a row.
void NetworkConnectivity::publish() {
  emit changed(current());
}

QList<Connectivity::Kind> NetworkConnectivity::current() const {
  const QNetworkInformation* info = QNetworkInformation::instance();
  // Only Disconnected ends here, even with a VPN interface up; an Unknown reachability still goes
  // on to the links.
  if (info && info->reachability() == QNetworkInformation::Reachability::Disconnected)
    return {Kind::None};

  const auto interfaces = machineInterfaces();
  const auto medium = info ? fromMedium(info->transportMedium()) : std::nullopt;
  if (!medium)
    return classifyInterfaces(interfaces);
  // With a known medium the interfaces can add nothing but Vpn: medium WiFi with wg0 running gives
  // Wifi, Vpn, while medium Ethernet with a running Wi-Fi card gives Ethernet alone.
  QList<Kind> kinds{*medium};
  if (std::any_of(interfaces.begin(), interfaces.end(), &NetworkConnectivity::isVpn))
    kinds.append(Kind::Vpn);
  return kinds;
}

bool NetworkConnectivity::isVpn(const InterfaceFacts& facts) {
  if (!isUp(facts))
    return false;
  if (facts.type == QNetworkInterface::Ppp || facts.type == QNetworkInterface::Virtual)
    return true;
  for (const char* prefix : {"tun", "wg", "ppp"}) {
    if (facts.name.startsWith(QLatin1String(prefix)))
      return true;
  }
  return false;
}

QList<Connectivity::Kind> NetworkConnectivity::classifyInterfaces(const QList<InterfaceFacts>& interfaces) {
  QList<Kind> kinds;
  for (const InterfaceFacts& facts : interfaces) {
    if (!isUp(facts))
      continue;
    // Tested before the plain types, so a running tun0 that reports itself as Ethernet counts as
    // Vpn only. Running eth0 and tun0 give Ethernet, Vpn.
    if (isVpn(facts))
      appendOnce(kinds, Kind::Vpn);
    else if (facts.type == QNetworkInterface::Wifi)
      appendOnce(kinds, Kind::Wifi);
    else if (facts.type == QNetworkInterface::Ethernet)
      appendOnce(kinds, Kind::Ethernet);
  }
  // The list is never empty, and None never stands beside another kind.
  if (kinds.isEmpty())
    kinds.append(Kind::None);
  return kinds;
}
