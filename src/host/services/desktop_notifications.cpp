/*
 * Sends one notification at a time over D-Bus. show() passes it to notify() or leaves it in
 * waiting_; notify() first asks for the server's capabilities if they are unknown; send() delivers
 * it and stores the id that the next one replaces. callPending_ stays true from notify() until the
 * reply to Notify, whose handler then starts the waiting notification, if there is one.
 */
#include "services/desktop_notifications.h"

#include "app_id.h"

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
constexpr auto DefaultAction = "default";
constexpr int ServerDefaultTimeout = -1;

QDBusMessage call(const char* method) {
  return QDBusMessage::createMethodCall(QLatin1String(Service), QLatin1String(Path), QLatin1String(Interface),
                                        QLatin1String(method));
}
} // namespace

DesktopNotifications::DesktopNotifications(QObject* parent)
    : DesktopNotifications(QDBusConnection::sessionBus(), parent) {}

DesktopNotifications::DesktopNotifications(const QDBusConnection& bus, QObject* parent)
    : LocalNotifications(parent), bus_(bus) {
  // Only from the name's owner: nobody else on the bus can raise the window this way.
  if (bus_.isConnected())
    bus_.connect(QLatin1String(Service), QLatin1String(Path), QLatin1String(Interface),
                 QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
}

void DesktopNotifications::show(const QString& title, const QString& body) {
  if (!bus_.isConnected()) {
    qCWarning(lcNotifications) << "no session bus; notification not shown";
    return;
  }
  if (callPending_) {
    // Overwrites an older waiting one: if B and then C arrive while A is being sent, only C
    // follows A.
    waiting_ = Notification{title, body};
    return;
  }
  notify({title, body});
}

void DesktopNotifications::notify(const Notification& notification) {
  callPending_ = true;
  // Tests whether an answer is stored, not what it says: a stored false also skips the question.
  if (bodyMarkup_) {
    send(notification);
    return;
  }
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call("GetCapabilities")), this);
  // The notification is captured by copy, since the caller's object may be gone when the reply
  // arrives.
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, notification](QDBusPendingCallWatcher* asked) {
    asked->deleteLater();
    const QDBusPendingReply<QStringList> reply = *asked;
    // A server that cannot say is taken to read markup: escaped text is at worst shown with
    // its entities, where unescaped text could turn into a link.
    if (reply.isError())
      qCWarning(lcNotifications) << "the notification server's capabilities are unknown:" << reply.error().message();
    else
      bodyMarkup_ = reply.value().contains(QLatin1String("body-markup"));
    send(notification);
  });
}

void DesktopNotifications::send(const Notification& notification) {
  // With markup supported or unknown, "a < b" goes out as "a &lt; b"; only a server known not to
  // read markup gets the raw text.
  const QString body = bodyMarkup_.value_or(true) ? notification.body.toHtmlEscaped() : notification.body;
  QDBusMessage message = call("Notify");
  // lastId_ is 0 until a first call succeeds, which asks for a new notification instead of a
  // replacement.
  message << QStringLiteral("Velorapay") << lastId_ << QString() << notification.title << body
          << QStringList{QLatin1String(DefaultAction), QStringLiteral("Velorapay")}
          // The desktop entry gives the notification the program's name and icon.
          << QVariantMap{{QStringLiteral("desktop-entry"), QLatin1String(AppId)}}
          << ServerDefaultTimeout;
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* sent) {
    sent->deleteLater();
    const QDBusPendingReply<uint> reply = *sent;
    if (reply.isError()) {
      qCWarning(lcNotifications) << "notification not shown:" << reply.error().message();
      bodyMarkup_.reset(); // another server may answer next time
    } else {
      lastId_ = reply.value();
    }
    // Cleared after a failure too, so that the waiting notification still gets its try; notify()
    // sets it again.
    callPending_ = false;
    if (waiting_)
      notify(*std::exchange(waiting_, std::nullopt));
  });
}

void DesktopNotifications::onActionInvoked(uint id, const QString& action) {
  // The server also signals actions on other programs' notifications, so the id must be the last
  // one it gave this object; 0 means none yet.
  if (id != 0 && id == lastId_ && action == QLatin1String(DefaultAction))
    emit activated();
}
