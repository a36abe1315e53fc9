/*
 * Decides whether this process becomes the session's one client. claim() tries to own the bus name
 * and turns to claimSocket() only when there is no session bus. A process that finds an owner asks
 * it to activate and gets false; in the owner both routes end in Activate(), which emits
 * activationRequested().
 */
#include "single_instance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcInstance, "velorapay.instance")

namespace {
// Limits each blocking wait, in milliseconds. The socket route can wait twice, to connect and to
// write, so up to about 4 seconds.
constexpr int WaitMs = 2000;

// In the user's private runtime folder: a name in the shared temporary folder could be taken
// by anyone.
QString socketPath() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/velorapay-instance");
}
} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

bool SingleInstance::claim() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected())
    return claimSocket();
  // The bus gives the name to one owner, so of two clients starting together only one gets true.
  if (bus.registerService(QLatin1String(BusName))) {
    bus.registerObject(QLatin1String(ObjectPath), this, QDBusConnection::ExportScriptableSlots);
    qCInfo(lcInstance) << "this is the running client";
    return true;
  }
  qCInfo(lcInstance) << "a client already runs in this session; asking it to show its window";
  const QDBusMessage call = QDBusMessage::createMethodCall(
      QLatin1String(BusName), QLatin1String(ObjectPath), QLatin1String(BusName), QStringLiteral("Activate"));
  // Blocking makes sure the request is sent before this process ends. The reply is not looked at:
  // the name is taken, so the result is false either way.
  bus.call(call, QDBus::Block, WaitMs);
  return false;
}

bool SingleInstance::claimSocket() {
  QLocalSocket running;
  running.connectToServer(socketPath());
  if (running.waitForConnected(WaitMs)) {
    qCInfo(lcInstance) << "a client already runs; asking it to show its window";
    running.write("activate\n");
    // The write is only buffered until here; without the wait the socket could be destroyed before
    // sending it.
    running.waitForBytesWritten(WaitMs);
    return false;
  }
  // Nobody answers: a socket left by a client that crashed is in the way, or none is.
  QLocalServer::removeServer(socketPath());
  server_ = new QLocalServer(this);
  // Limits the socket to the same user; it takes effect only when set before listen().
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(socketPath())) {
    qCWarning(lcInstance) << "no session bus and no local socket:" << server_->errorString()
                          << "; a second start will open a second client";
    // Still true: a possible second client is preferred to no client at all.
    return true;
  }
  connect(server_, &QLocalServer::newConnection, this, [this] {
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
      connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
        if (peer->readAll().startsWith("activate"))
          Activate();
        peer->disconnectFromServer();
      });
      // Otherwise finished peers would pile up as children of the server.
      connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    }
  });
  qCInfo(lcInstance) << "this is the running client (no session bus: through a local socket)";
  return true;
}

void SingleInstance::Activate() {
  qCInfo(lcInstance) << "another start asked for the window";
  emit activationRequested();
}
