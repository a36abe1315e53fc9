/*
 * Plays the desktop portal's save dialog on the session bus. A SaveFile call is stored and gets a
 * request path back, and answer() sends the Response signal on that path to the connection that
 * asked. The constructor claims the object path and the name, the destructor gives both back, and
 * isServing() tells whether both claims worked.
 */
#include "support/file_chooser_portal.h"

#include <QDBusMessage>
#include <QTimer>

namespace {
const QString PortalName = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ConnectionName = QStringLiteral("file-chooser-portal");
} // namespace

FileChooserPortal::FileChooserPortal()
    : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, ConnectionName)) {
  // The object goes up before the name, so a client that sees the name appear finds something to
  // call.
  serving_ = bus_.isConnected() && bus_.registerObject(PortalPath, this, QDBusConnection::ExportAllSlots) &&
             bus_.registerService(PortalName);
}

FileChooserPortal::~FileChooserPortal() {
  bus_.unregisterService(PortalName);
  bus_.unregisterObject(PortalPath);
  QDBusConnection::disconnectFromBus(ConnectionName);
}

QDBusObjectPath FileChooserPortal::SaveFile(const QString&, const QString& title, const QVariantMap& options) {
  const QString caller = message().service();
  // A caller :1.42 with handle_token t1 gets /org/freedesktop/portal/desktop/request/1_42/t1, a
  // path it can work out and listen on before it calls.
  const QString path = PortalPath + QStringLiteral("/request/") + QString(caller).mid(1).replace('.', '_') +
                       QLatin1Char('/') + options.value(QStringLiteral("handle_token")).toString();
  received.append({title, options, caller, path});
  if (answersAtOnce)
    QTimer::singleShot(0, this, &FileChooserPortal::answer); // after the call's own reply
  return QDBusObjectPath(path);
}

void FileChooserPortal::answer() {
  if (received.isEmpty())
    return;
  QDBusMessage response = QDBusMessage::createTargetedSignal(
      received.last().caller, received.last().requestPath, QStringLiteral("org.freedesktop.portal.Request"),
      QStringLiteral("Response"));
  response << this->response << QVariantMap{{QStringLiteral("uris"), uris}};
  bus_.send(response);
}
