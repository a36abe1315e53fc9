#pragma once

#include <QDBusConnection>
#include <QDBusMessage>

// The desktop's screen saver, as another program on the session bus.
class ScreenSaverPeer {
public:
  ScreenSaverPeer() : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("screen-saver"))) {
    registered = bus_.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
  }
  ~ScreenSaverPeer() {
    bus_.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
    QDBusConnection::disconnectFromBus(QStringLiteral("screen-saver"));
  }
  // Told to this test process alone: the other test programs on the shared bus keep their
  // windows unlocked.
  void activeChanged(bool active) {
    QDBusMessage signal = QDBusMessage::createTargetedSignal(
        QDBusConnection::sessionBus().baseService(), QStringLiteral("/org/freedesktop/ScreenSaver"),
        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("ActiveChanged"));
    signal << active;
    bus_.send(signal);
  }
  bool registered = false;

private:
  QDBusConnection bus_;
};
