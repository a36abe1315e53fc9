/*
 * Runs a WebSocket server on a thread of its own and lets other threads send through it. The
 * public methods post a lambda to the worker's event loop and block until it has run, so the
 * sockets and the token tables are touched on that one thread and need no lock. A client connects,
 * registers to receive a token, and then gets whatever is pushed to that token until it
 * disconnects. The constructor starts the thread, start() opens the port, and the destructor ends
 * both.
 */
#include "push_gateway.h"

#include "crypto_text.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QWebSocket>
#include <QWebSocketServer>

#include <future>
#include <iostream>
#include <stdexcept>

// Lives on the gateway's thread once moved there. Its methods must run on that thread, because Qt
// sockets may be used only from the thread they belong to.
class PushGateway::Worker : public QObject {
public:
  int listen(int port, const std::optional<TlsIdentity>& tls) {
    // Created here rather than in a constructor so that the server belongs to the worker's thread;
    // as a child of the worker it is deleted with it.
    server_ = new QWebSocketServer(QStringLiteral("velorapay-push"),
                                   tls ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode, this);
    if (tls) {
      QFile keyFile(QString::fromStdString(tls->privateKey.string()));
      if (!keyFile.open(QIODevice::ReadOnly))
        throw std::runtime_error("push gateway: cannot read the key");
      QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
      configuration.setLocalCertificateChain(
          QSslCertificate::fromPath(QString::fromStdString(tls->certificate.string())));
      configuration.setPrivateKey(QSslKey(&keyFile, QSsl::Ec));
      configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
      server_->setSslConfiguration(configuration);
    }
    if (!server_->listen(QHostAddress::LocalHost, static_cast<quint16>(port)))
      throw std::runtime_error("push gateway: " + server_->errorString().toStdString());
    connect(server_, &QWebSocketServer::newConnection, this, &Worker::accept);
    // Asked of the server because port 0 lets the system choose.
    return server_->serverPort();
  }

  // A steady clock keeps the period right when the wall clock is changed. A period of 0 ends a
  // refusal at once.
  void refuse(std::chrono::milliseconds period) { refusingUntil_ = std::chrono::steady_clock::now() + period; }

  // Goes by child objects rather than tokens, so connections that have not registered are closed
  // and counted too. The sockets delete themselves later through the event loop, which keeps the
  // pointers valid during the loop.
  int drop() {
    const QList<QWebSocket*> sockets = findChildren<QWebSocket*>(Qt::FindDirectChildrenOnly);
    for (QWebSocket* socket : sockets)
      socket->close(QWebSocketProtocol::CloseCodeGoingAway);
    return static_cast<int>(sockets.size());
  }

  // An unknown token yields an empty list and the answer 0, without adding an entry to the table.
  int deliver(const QString& token, const QString& text) {
    const QList<QWebSocket*> sockets = byToken_.value(token);
    for (QWebSocket* socket : sockets)
      socket->sendTextMessage(text);
    return static_cast<int>(sockets.size());
  }

private:
  void accept() {
    while (QWebSocket* socket = server_->nextPendingConnection()) {
      if (std::chrono::steady_clock::now() < refusingUntil_) {
        socket->close(QWebSocketProtocol::CloseCodeGoingAway);
        socket->deleteLater();
        continue;
      }
      // Makes the socket a direct child of the worker, which is how drop() finds it. Refused
      // sockets never get this far.
      socket->setParent(this);
      connect(socket, &QWebSocket::textMessageReceived, this,
              [this, socket](const QString& text) { registerSocket(socket, text); });
      // The socket leaves the token table before it is deleted, so deliver() never meets a
      // dangling pointer.
      connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        forget(socket);
        socket->deleteLater();
      });
    }
  }

  void registerSocket(QWebSocket* socket, const QString& text) {
    // Malformed JSON gives an empty object, so it gets the error reply below and the connection
    // stays open.
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    if (!message.value("register").isObject()) {
      socket->sendTextMessage(R"({"error":"expected {\"register\": {\"token\": ...}}"})");
      return;
    }
    QString token = message.value("register").toObject().value("token").toString();
    // Only tokens this gateway handed out are kept, so nobody can take over another's token by naming it.
    if (!issued_.contains(token)) {
      token = QString::fromStdString(crypto_text::randomHex(24));
      issued_.insert(token);
    }
    // Registering again moves the socket instead of adding it twice; a second entry would make it
    // receive each message twice.
    forget(socket);
    byToken_[token].append(socket);
    socket->sendTextMessage(
        QString::fromUtf8(QJsonDocument(QJsonObject{{"token", token}}).toJson(QJsonDocument::Compact)));
  }

  void forget(QWebSocket* socket) {
    for (auto it = byToken_.begin(); it != byToken_.end(); ++it)
      it->removeAll(socket);
  }

  QWebSocketServer* server_ = nullptr;
  QHash<QString, QList<QWebSocket*>> byToken_;
  QSet<QString> issued_;
  std::chrono::steady_clock::time_point refusingUntil_;
};

// The worker is created without a parent because Qt refuses to move an object that has one. It is
// deleted when the thread finishes.
PushGateway::PushGateway() {
  worker_ = new Worker;
  worker_->moveToThread(&thread_);
  QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_.start();
}

// The wait is needed because a QThread must not be destroyed while it still runs.
PushGateway::~PushGateway() {
  thread_.quit();
  thread_.wait();
}

// Capturing by reference works because the caller stays here until the promise is filled. A
// failure in listen() is carried over by the promise and thrown again in the caller, since an
// exception must not escape into Qt's event loop.
int PushGateway::start(int port, const std::optional<TlsIdentity>& tls) {
  std::promise<int> bound;
  QMetaObject::invokeMethod(worker_, [&] {
    try {
      bound.set_value(worker_->listen(port, tls));
    } catch (...) {
      bound.set_exception(std::current_exception());
    }
  });
  return bound.get_future().get();
}

int PushGateway::push(const std::string& token, const std::string& title, const std::string& body) {
  const QJsonObject message{
      {"notification", QJsonObject{{"title", QString::fromStdString(title)}, {"body", QString::fromStdString(body)}}}};
  return pushRaw(token, QJsonDocument(message).toJson(QJsonDocument::Compact).toStdString());
}

int PushGateway::pushRaw(const std::string& token, const std::string& text) {
  std::promise<int> delivered;
  QMetaObject::invokeMethod(worker_, [&] {
    delivered.set_value(worker_->deliver(QString::fromStdString(token), QString::fromStdString(text)));
  });
  return delivered.get_future().get();
}

int PushGateway::drop() {
  std::promise<int> dropped;
  QMetaObject::invokeMethod(worker_, [&] { dropped.set_value(worker_->drop()); });
  return dropped.get_future().get();
}

// Blocks until the worker has taken the new period, so it is in force on return. Calling this from
// the worker's own thread would deadlock.
void PushGateway::refuse(std::chrono::milliseconds period) {
  QMetaObject::invokeMethod(worker_, [this, period] { worker_->refuse(period); }, Qt::BlockingQueuedConnection);
}
