#include "services/desktop_notifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QVariantMap>
#include <utility>

Q_LOGGING_CATEGORY(lcNotifications, "velorapay.notifications")

namespace {
constexpr auto Service = "org.freedesktop.Notifications";
constexpr auto Path = "/org/freedesktop/Notifications";
constexpr auto Interface = "org.freedesktop.Notifications";
constexpr int ServerDefaultTimeout = -1;
} // namespace

DesktopNotifications::DesktopNotifications(QObject* parent)
    : DesktopNotifications(QDBusConnection::sessionBus(), parent) {}

DesktopNotifications::DesktopNotifications(const QDBusConnection& bus, QObject* parent)
    : LocalNotifications(parent), bus_(bus) {}

void DesktopNotifications::show(const QString& title, const QString& body) {
  if (!bus_.isConnected()) {
    qCWarning(lcNotifications) << "no session bus; notification not shown";
    return;
  }
  if (callPending_) {
    waiting_ = Notification{title, body};
    return;
  }
  notify({title, body});
}

void DesktopNotifications::notify(const Notification& notification) {
  QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(Service), QLatin1String(Path),
                                                     QLatin1String(Interface), QStringLiteral("Notify"));
  call << QStringLiteral("Velorapay") << lastId_ << QString() << notification.title << notification.body
       << QStringList() << QVariantMap() << ServerDefaultTimeout;
  callPending_ = true;
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
    finished->deleteLater();
    callPending_ = false;
    const QDBusPendingReply<uint> reply = *finished;
    if (reply.isError())
      qCWarning(lcNotifications) << "notification not shown:" << reply.error().message();
    else
      lastId_ = reply.value();
    if (waiting_)
      notify(*std::exchange(waiting_, std::nullopt));
  });
}
