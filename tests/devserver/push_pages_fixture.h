#pragma once

#include "access_pages_fixture.h"
#include "notifications/notification_service.h"
#include "services/desktop_notifications.h"
#include "services/gateway_push_messaging.h"
#include "support/notification_server.h"

#include <QDBusConnection>

namespace pagetest {

// The program's push client on the backend's gateway and its notification service, started as
// at start-up: the token handed out, and given to the signed-in account by the home page.
class PushGatewayPages : public AccessPages {
protected:
  void SetUp() override {
    AccessPages::SetUp();
    auto& registry = PlatformServices::instance();
    registry.registerService(PlatformServices::MessagingSetup, &setup);
    registry.registerService(PlatformServices::PushMessaging, &push);
    service->notificationsManagement();
    ASSERT_TRUE(QTest::qWaitFor([&] { return preferences.value("fcmToken").has_value(); }, 10000));
  }
  QString tokenOfTheSession() const {
    const auto& details = app->blocProviders().sessionCubit().session().details;
    return details && details->fcmToken ? details->fcmToken->value.value_or(QString()) : QString();
  }
  QString depositAddress(const char* coin) const {
    for (const CurrencyModel& currency : app->blocProviders().sessionCubit().session().currencyList)
      if (currency.coin == QLatin1String(coin))
        return currency.address;
    return {};
  }
  // How many of the account's desktops a push to it reached.
  int pushDelivered(const QString& email) {
    return backend.control("push", {{"email", email.toStdString()}, {"title", "t"}, {"body", "b"}})["delivered"];
  }

  const QUrl gateway{QStringLiteral("wss://127.0.0.1:%1/").arg(backend->pushPort())};
  GatewayMessagingSetup setup{gateway, nullptr};
  GatewayPushMessaging push{
      gateway, [this] { return QSslCertificate::fromPath(QString::fromStdString(backend->certificatePath())); },
      nullptr};
  // As the program starts: the notification service before the application, started after it.
  void makeApp() override {
    service = std::make_unique<NotificationService>();
    AccessPages::makeApp();
    service->notificationsManagement();
  }

  // Made before the application in AccessPages::SetUp, as at start-up.
  std::unique_ptr<NotificationService> service = std::make_unique<NotificationService>();
};

// The whole push path of the program: the gateway as above, and desktop notifications shown by a
// notification centre on the bus.
class PushPages : public PushGatewayPages {
protected:
  void SetUp() override {
    if (!QDBusConnection::sessionBus().isConnected())
      GTEST_SKIP() << "no session bus (run inside dbus-run-session)";
    ASSERT_TRUE(centre.isServing());
    PushGatewayPages::SetUp();
    PlatformServices::instance().registerService(PlatformServices::LocalNotifications, &notifications);
  }

  NotificationServer centre;
  DesktopNotifications notifications;
};

} // namespace pagetest
