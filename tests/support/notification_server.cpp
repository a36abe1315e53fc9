/*
 * Receives desktop notifications over D-Bus in place of a real notification centre. Notify stores
 * the call and returns an id, which the test can hand to invoke() to imitate a click. The bus
 * connection, the object and the name are set up in the constructor, and isServing() is true if
 * all three steps worked.
 */
#include "support/notification_server.h"

#include <QDBusMessage>

namespace {
constexpr auto ConnectionName = "notification-server";
constexpr auto Service = "org.freedesktop.Notifications";
constexpr auto Path = "/org/freedesktop/Notifications";
} // namespace

NotificationServer::NotificationServer()
    : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QLatin1String(ConnectionName))) {
  serving_ = bus_.isConnected() &&
             bus_.registerObject(QLatin1String(Path), this, QDBusConnection::ExportAllSlots) &&
             bus_.registerService(QLatin1String(Service));
}

NotificationServer::~NotificationServer() {
  bus_.unregisterService(QLatin1String(Service));
  QDBusConnection::disconnectFromBus(QLatin1String(ConnectionName));
}

void NotificationServer::invoke(uint id, const QString& action) {
  // A plain signal without a target, so each connection that subscribed to it hears it.
  bus_.send(QDBusMessage::createSignal(QLatin1String(Path), QLatin1String(Service), QStringLiteral("ActionInvoked"))
            << id << action);
}

uint NotificationServer::Notify(const QString& /*appName*/, uint replacesId, const QString& /*icon*/,
                                const QString& summary, const QString& body, const QStringList& actions,
                                const QVariantMap& hints, int /*timeout*/) {
  received.append({replacesId, summary, body, actions, hints});
  // The first new notification gets 41, because the counter starts at 40. A call that replaces 41
  // gets 41 back and leaves the counter alone.
  return replacesId ? replacesId : ++lastId_;
}
