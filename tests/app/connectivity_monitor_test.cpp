/*
 * Feeds scripted link reports to the monitor and reads the result from the router's stack. A
 * report without a usable link puts the no-internet page over the dashboard; a later good report
 * does not remove it. Closing is left to the page's controller, which looks at the connectivity
 * itself when the user tries again and either pops the page or asks for a warning toast.
 */
#include "connectivity_monitor.h"
#include "presentation/routes/app_router.h"
#include "presentation/screens/internet_connection/internet_connection_controller.h"
#include "support/scripted_connectivity.h"
#include "utilities/toast_service.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
using Kind = Connectivity::Kind;

class ConnectivityMonitorTest : public ::testing::Test {
protected:
  // Swaps the router's starting page for the dashboard, so the stack still holds a single entry
  // when a test begins.
  ConnectivityMonitorTest() { router.replace(Route::dashboard()); }

  QStringList paths() const {
    QStringList out;
    for (const Route& route : router.stack())
      out << route.path();
    return out;
  }

  // Keep this order: the monitor is built from the other two, so it must be declared after them,
  // and it is then destroyed before them.
  AppRouter router;
  ScriptedConnectivity connectivity;
  ConnectivityMonitor monitor{connectivity, router};
};

// The kinds are one report, handed over as a whole list, since several links can be up together.
struct NotificationCase {
  const char* name;
  QList<Kind> kinds;
  bool pushesNoInternetPage;
};

class ConnectivityNotification : public ConnectivityMonitorTest,
                                 public ::testing::WithParamInterface<NotificationCase> {};

TEST_P(ConnectivityNotification, PushesTheNoInternetPageOnlyWithoutAUsableLink) {
  connectivity.report(GetParam().kinds);
  if (GetParam().pushesNoInternetPage)
    EXPECT_EQ(paths(), (QStringList{"/dashboard-route", "/internet-connection-route"}));
  else
    EXPECT_EQ(paths(), QStringList{"/dashboard-route"});
}

// One usable link in the list is enough, so Bluetooth with Wi-Fi pushes nothing. Bluetooth alone
// counts as no link, and an empty list is treated like None.
INSTANTIATE_TEST_SUITE_P(Kinds, ConnectivityNotification,
                         ::testing::Values(NotificationCase{"WifiAlone", {Kind::Wifi}, false},
                                           NotificationCase{"MobileAlone", {Kind::Mobile}, false},
                                           NotificationCase{"EthernetAlone", {Kind::Ethernet}, false},
                                           NotificationCase{"VpnAlone", {Kind::Vpn}, false},
                                           NotificationCase{"BluetoothAndWifi", {Kind::Bluetooth, Kind::Wifi}, false},
                                           NotificationCase{"BluetoothAlone", {Kind::Bluetooth}, true},
                                           NotificationCase{"None", {Kind::None}, true},
                                           NotificationCase{"EmptyList", {}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// All three reports lack a usable link, but only the first finds the dashboard on top and pushes;
// the others find the page already there.
TEST_F(ConnectivityMonitorTest, NeverStacksTheNoInternetPageTwice) {
  connectivity.report({Kind::None});
  connectivity.report({Kind::Bluetooth});
  connectivity.report({Kind::None});
  EXPECT_EQ(paths(), (QStringList{"/dashboard-route", "/internet-connection-route"}));
}

TEST_F(ConnectivityMonitorTest, ReturningLinkLeavesThePageToItsRetry) {
  connectivity.report({Kind::None});
  connectivity.report({Kind::Wifi});
  EXPECT_EQ(router.currentPath(), "/internet-connection-route");
  // Popping by hand stands in for the retry, and shows that exactly one page lay above the
  // dashboard.
  router.pop();
  EXPECT_EQ(paths(), QStringList{"/dashboard-route"});
}

// "Try Again" on the no-internet page: closes it only when a usable link is back.
struct RetryCase {
  const char* name;
  QList<Kind> kinds;
  bool closesThePage;
};

class NoInternetRetry : public ConnectivityMonitorTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(NoInternetRetry, ClosesThePageOrWarns) {
  // Brings up the page first, so that the retry has something to close.
  connectivity.report({Kind::None});
  // Set directly and not through report(), so the new link is found by the retry's own look and
  // not through a notification to the monitor.
  connectivity.kinds = GetParam().kinds;
  InternetConnectionController controller(&connectivity, &router);
  // What the retry asks of the toasts, whatever an earlier case left showing.
  QSignalSpy asked(&fToast(), &ToastService::requested);

  controller.tryAgain();

  if (GetParam().closesThePage) {
    EXPECT_EQ(paths(), QStringList{"/dashboard-route"});
    EXPECT_EQ(asked.count(), 0);
  } else {
    EXPECT_EQ(paths(), (QStringList{"/dashboard-route", "/internet-connection-route"}));
    // Stops here unless exactly one toast was asked for, because the lines below index the first
    // record: its text, then its kind as a number.
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked[0][0].toString(), "Please check your internet connection");
    EXPECT_EQ(asked[0][1].toInt(), ToastService::Warning);
  }
}

// The same kinds count as usable here as for the monitor: Bluetooth alone keeps the page open and
// warns, just as None does.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NoInternetRetry,
    ::testing::Values(RetryCase{"Wifi", {Kind::Wifi}, true}, RetryCase{"Mobile", {Kind::Mobile}, true},
                      RetryCase{"Ethernet", {Kind::Ethernet}, true}, RetryCase{"Vpn", {Kind::Vpn}, true},
                      RetryCase{"BluetoothAlone", {Kind::Bluetooth}, false}, RetryCase{"None", {Kind::None}, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
