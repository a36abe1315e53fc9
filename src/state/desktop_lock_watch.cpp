/*
 * Turns D-Bus signals from the screen saver and logind into locked(). The constructor subscribes
 * to the fixed names at once, then asks logind which login session this process belongs to. That
 * session's Lock signal is connected only when the reply arrives, so a Lock sent before then is
 * not heard.
 */
#include "state/desktop_lock_watch.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDesktopLock, "velorapay.autolock")

namespace {
const QString Login1 = QStringLiteral("org.freedesktop.login1");

struct ScreenSaver {
  const char* service;
  const char* path;
};
// The freedesktop name most desktops serve, and GNOME's own.
constexpr ScreenSaver ScreenSavers[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver"},
};
} // namespace

DesktopLockWatch::DesktopLockWatch(QObject* parent) : QObject(parent) {
  QDBusConnection session = QDBusConnection::sessionBus();
  if (session.isConnected()) {
    // Both names are subscribed to, so a desktop that serves both can cause locked() twice for one
    // lock; receivers have to bear repeats.
    for (const ScreenSaver& saver : ScreenSavers)
      session.connect(QString::fromLatin1(saver.service), QString::fromLatin1(saver.path),
                      QString::fromLatin1(saver.service), QStringLiteral("ActiveChanged"), this,
                      SLOT(onScreenSaverActive(bool)));
  }
  QDBusConnection system = QDBusConnection::systemBus();
  if (system.isConnected()) {
    // String-based connections are matched at run time: the slot's bool has to agree with the
    // signal's boolean argument, and a mismatch is not caught by the compiler.
    system.connect(Login1, QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
                   QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)));
    watchOwnLoginSession();
  }
}

void DesktopLockWatch::watchOwnLoginSession() {
  // Only this program's own login session: "loginctl lock-session" of another user's session
  // is none of its business. Asked without waiting, so a slow logind never holds the start.
  QDBusMessage ask = QDBusMessage::createMethodCall(Login1, QStringLiteral("/org/freedesktop/login1"),
                                                    QStringLiteral("org.freedesktop.login1.Manager"),
                                                    QStringLiteral("GetSessionByPID"));
  // The method takes an unsigned 32-bit number. applicationPid() returns a qint64, which would be
  // sent as a 64-bit type and not match the method's signature.
  ask << static_cast<quint32>(QCoreApplication::applicationPid());
  // As a child of this object, the watcher goes with it if the reply is still pending.
  auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(ask), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    // Deleted later because the watcher is still emitting finished while this runs.
    call->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    // The subscriptions made in the constructor stay in force; only the Lock signal goes unheard.
    if (reply.isError()) {
      qCInfo(lcDesktopLock) << "no login session to follow:" << reply.error().message();
      return;
    }
    QDBusConnection::systemBus().connect(Login1, reply.value().path(), QStringLiteral("org.freedesktop.login1.Session"),
                                         QStringLiteral("Lock"), this, SLOT(onSessionLock()));
  });
}

void DesktopLockWatch::onScreenSaverActive(bool active) {
  if (active)
    emit locked();
}

void DesktopLockWatch::onPrepareForSleep(bool sleeping) {
  // logind sends true before sleep and false after waking; waking needs no second lock.
  if (sleeping)
    emit locked();
}

void DesktopLockWatch::onSessionLock() {
  emit locked();
}
