/*
 * Plays the desktop portal's Settings interface on the session bus, so that theme code can be
 * tested without a real desktop. It registers its object and name on a connection of its own,
 * answers the colour-scheme question in the newer or the older form, and can announce a change.
 */
#include "support/desktop_portal.h"

#include <QDBusMessage>

namespace {
const QString PortalName = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ConnectionName = QStringLiteral("desktop-portal");
} // namespace

DesktopPortal::DesktopPortal(uint scheme, bool older)
    : colorScheme(scheme), older_(older),
      bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, ConnectionName)) {
  // The object is registered before the name, so a caller that sees the name finds the object
  // there. The chain stops at the first failure and leaves serving_ false.
  serving_ = bus_.isConnected() && bus_.registerObject(PortalPath, this, QDBusConnection::ExportAllSlots) &&
             bus_.registerService(PortalName);
}

DesktopPortal::~DesktopPortal() {
  bus_.unregisterService(PortalName);
  bus_.unregisterObject(PortalPath);
  QDBusConnection::disconnectFromBus(ConnectionName);
}

void DesktopPortal::settingChanged(const QString& group, const QString& key, uint value) {
  // Addressed to the unique name of this process's default session connection, not broadcast.
  QDBusMessage signal =
      QDBusMessage::createTargetedSignal(QDBusConnection::sessionBus().baseService(), PortalPath,
                                         QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
  // The interface declares the value as a variant, so the number is wrapped in one and not sent as
  // a bare integer.
  signal << group << key << QVariant::fromValue(QDBusVariant(value));
  bus_.send(signal);
}

QDBusVariant DesktopPortal::ReadOne(const QString& group, const QString& key) {
  if (older_) {
    sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method ReadOne"));
    // The error reply has already been sent, so this empty value does not reach the caller.
    return {};
  }
  return answer(group, key, false);
}

QDBusVariant DesktopPortal::Read(const QString& group, const QString& key) {
  return answer(group, key, true);
}

QDBusVariant DesktopPortal::answer(const QString& group, const QString& key, bool wrapped) {
  // Counts questions about unknown settings too, but not a ReadOne that an older portal refuses
  // before coming here.
  ++questions;
  if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme")) {
    sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("Requested setting not found"));
    return {};
  }
  // Read answers a variant holding the variant ReadOne answers.
  const QDBusVariant value(colorScheme);
  return wrapped ? QDBusVariant(QVariant::fromValue(value)) : value;
}
