/*
 * Checks how a machine's network interfaces are turned into kinds of connection. The tests pass
 * plain facts, a name, a type and flags, to two static functions, so the real interfaces of the
 * machine play no part. The first table decides for one interface whether it is a VPN; the second
 * takes a whole list and expects the kinds found in it.
 */
#include "services/network_connectivity.h"

#include <gtest/gtest.h>

namespace {
using Kind = Connectivity::Kind;
using Facts = NetworkConnectivity::InterfaceFacts;

// Both flags are needed: an interface that is up but not running, as Down below, does not count as
// a connection.
const QNetworkInterface::InterfaceFlags Up = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
const QNetworkInterface::InterfaceFlags Down = QNetworkInterface::IsUp; // configured, no carrier

struct VpnCase {
  const char* name;
  Facts facts;
  bool vpn;
};

class VpnRule : public ::testing::TestWithParam<VpnCase> {};

TEST_P(VpnRule, TellsVpnInterfaces) {
  EXPECT_EQ(NetworkConnectivity::isVpn(GetParam().facts), GetParam().vpn);
}

// The system reports no useful type for tun0, wg0 and ppp0, so their names decide. The name
// dsl-provider says nothing, and there the Ppp type is enough. Without a carrier even tun0 is no
// VPN.
INSTANTIATE_TEST_SUITE_P(
    Interfaces, VpnRule,
    ::testing::Values(VpnCase{"TunDevice", {"tun0", QNetworkInterface::Unknown, Up}, true},
                      VpnCase{"WireGuard", {"wg0", QNetworkInterface::Unknown, Up}, true},
                      VpnCase{"PppByName", {"ppp0", QNetworkInterface::Unknown, Up}, true},
                      VpnCase{"PppByType", {"dsl-provider", QNetworkInterface::Ppp, Up}, true},
                      VpnCase{"VirtualTunnel", {"ipsec0", QNetworkInterface::Virtual, Up}, true},
                      VpnCase{"TunWithoutCarrier", {"tun0", QNetworkInterface::Unknown, Down}, false},
                      VpnCase{"Ethernet", {"eth0", QNetworkInterface::Ethernet, Up}, false},
                      VpnCase{"Wifi", {"wlan0", QNetworkInterface::Wifi, Up}, false},
                      VpnCase{
                          "Loopback", {"lo", QNetworkInterface::Loopback, Up | QNetworkInterface::IsLoopBack}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct LinksCase {
  const char* name;
  QList<Facts> interfaces;
  // Compared as a list, so the order of the kinds counts too.
  QList<Kind> kinds;
};

class InterfaceKinds : public ::testing::TestWithParam<LinksCase> {};

TEST_P(InterfaceKinds, ComeFromTheUpInterfaces) {
  EXPECT_EQ(NetworkConnectivity::classifyInterfaces(GetParam().interfaces), GetParam().kinds);
}

// A machine with no usable link gives a list holding None, not an empty list; loopback alone and
// an unplugged cable end the same way. Two cables give Ethernet once. With a VPN over Wi-Fi both
// kinds are reported, as the tunnel does not hide the link beneath it.
INSTANTIATE_TEST_SUITE_P(
    Machines, InterfaceKinds,
    ::testing::Values(LinksCase{"Nothing", {}, {Kind::None}},
                      LinksCase{"LoopbackOnly",
                                {{"lo", QNetworkInterface::Loopback, Up | QNetworkInterface::IsLoopBack}},
                                {Kind::None}},
                      LinksCase{"CableUnplugged", {{"eth0", QNetworkInterface::Ethernet, Down}}, {Kind::None}},
                      LinksCase{"Ethernet", {{"eth0", QNetworkInterface::Ethernet, Up}}, {Kind::Ethernet}},
                      LinksCase{"WifiAndVpn",
                                {{"wlan0", QNetworkInterface::Wifi, Up}, {"wg0", QNetworkInterface::Unknown, Up}},
                                {Kind::Wifi, Kind::Vpn}},
                      LinksCase{"TwoCablesCountOnce",
                                {{"eth0", QNetworkInterface::Ethernet, Up}, {"eth1", QNetworkInterface::Ethernet, Up}},
                                {Kind::Ethernet}}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
