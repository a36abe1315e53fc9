/*
 * Connects the platform's push messaging to the token store and to desktop notifications.
 * notificationsManagement() links the signals, reads the token kept from an earlier run and starts
 * messaging with it; from then on, tokens flow through storeToken() and messages through show().
 * The latest service made is reachable through instance().
 */
#include "notifications/notification_service.h"

#include "platform/local_notifications.h"
#include "platform/messaging_setup.h"
#include "platform/platform_services.h"
#include "platform/push_messaging.h"
#include "utilities/utils.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcPush, "velorapay.push")

namespace {
NotificationService* currentService = nullptr;

template <class Service> Service* service(const char* name) {
  return PlatformServices::instance().get<Service>(name);
}

// Null covers both an unregistered service and an unconfigured one, so callers need a single test.
PushMessaging* configuredPush() {
  auto* push = service<PushMessaging>(PlatformServices::PushMessaging);
  return push && push->isConfigured() ? push : nullptr;
}
} // namespace

NotificationService::NotificationService(QObject* parent) : QObject(parent) {
  currentService = this;
}

NotificationService::~NotificationService() {
  // If a newer service has taken over, destroying the older one must leave the pointer alone.
  if (currentService == this)
    currentService = nullptr;
}

NotificationService* NotificationService::instance() {
  return currentService;
}

QCoro::Task<void> NotificationService::notificationsManagement() {
  // The flag is set before the first suspension, so a second call cannot connect the signals
  // twice.
  if (std::exchange(started_, true))
    co_return;
  auto* setup = service<MessagingSetup>(PlatformServices::MessagingSetup);
  PushMessaging* push = configuredPush();
  if (!setup || !setup->isConfigured() || !push) {
    qCInfo(lcPush) << "push messaging is not configured; the program runs without push notifications";
    co_return;
  }
  setup->initialize();
  // A desktop has no permission to ask for and no foreground presentation to choose: the
  // notification server shows what it is given, unless the user silenced it there.
  connect(push, &PushMessaging::messageReceived, this, &NotificationService::show);
  // Connected before start(), so that a token arriving during registration is not missed.
  connect(push, &PushMessaging::tokenRefreshed, this, &NotificationService::storeToken);
  // The service may be destroyed while the coroutine is suspended; the guard is tested before any
  // member is used again.
  QPointer self(this);
  const std::optional<QString> known = co_await Utils::getFcmToken();
  if (!self)
    co_return;
  push->start(known.value_or(QString()));
  // Still empty if no token has been handed out yet; storeToken() then ignores it, and the token
  // comes through tokenRefreshed.
  storeToken(push->token());
}

void NotificationService::forgetPushToken() {
  Utils::removeFcmToken();
  if (PushMessaging* push = configuredPush())
    push->deleteToken();
}

void NotificationService::storeToken(const QString& token) {
  if (token.isEmpty())
    return;
  Utils::setFcmToken(token);
  emit tokenStored(token);
}

void NotificationService::show(const PushMessage& message) {
  if (!message.notification || message.notification->title.isEmpty() || message.notification->body.isEmpty()) {
    qCDebug(lcPush) << "a push message without a title and a body is not shown";
    return;
  }
  if (auto* notifications = service<LocalNotifications>(PlatformServices::LocalNotifications))
    notifications->show(message.notification->title, message.notification->body);
}
