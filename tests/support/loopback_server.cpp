/*
 * Accepts connections on the loopback address, cuts the incoming bytes into HTTP requests, records
 * them and sends back what the handler returns. Each connection goes from incomingConnection() to
 * serve(), which collects bytes until a request is complete, and then to respond(). Everything
 * runs through signals and timers, so the test must keep an event loop turning.
 * ThrowAwayCertificate supplies the key pair for the TLS variant.
 */
#include "support/loopback_server.h"

#include <QTimer>

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslSocket>
#include <memory>

std::optional<QByteArray> RecordedRequest::header(const QByteArray& name) const {
  for (const auto& [key, value] : headers)
    if (key.compare(name, Qt::CaseInsensitive) == 0)
      return value;
  return std::nullopt;
}

ScriptedReply ScriptedReply::json(int status, const QByteArray& body) {
  return {status, {{"Content-Type", "application/json"}}, body, true};
}

LoopbackServer::LoopbackServer() {
  answerAlways(ScriptedReply::json(200, R"({"status":1})"));
}

LoopbackServer::LoopbackServer(const QSslCertificate& certificate, const QSslKey& key) : LoopbackServer() {
  tls_ = true;
  certificate_ = certificate;
  key_ = key;
}

// Port 0 lets the system pick a free port, so url() names a usable address only after this has
// succeeded.
bool LoopbackServer::start() {
  return listen(QHostAddress::LocalHost, 0);
}

QUrl LoopbackServer::url() const {
  return QUrl(QStringLiteral("%1://127.0.0.1:%2/").arg(tls_ ? "https" : "http").arg(serverPort()));
}

void LoopbackServer::incomingConnection(qintptr descriptor) {
  // Counted before the handshake, so a TLS connection that fails still uses up a number.
  const int connection = ++connections_;
  if (!tls_) {
    auto* socket = new QTcpSocket(this);
    socket->setSocketDescriptor(descriptor);
    serve(socket, connection);
    return;
  }
  auto* socket = new QSslSocket(this);
  socket->setSocketDescriptor(descriptor);
  socket->setLocalCertificate(certificate_);
  socket->setPrivateKey(key_);
  connect(socket, &QSslSocket::handshakeInterruptedOnError, this, [this](const QSslError&) { ++handshakeFailures_; });
  connect(socket, &QAbstractSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError) {
    if (!socket->isEncrypted())
      ++handshakeFailures_;
  });
  // The handlers are connected before encryption starts, so that no request or error can slip past
  // them.
  serve(socket, connection);
  socket->startServerEncryption();
}

void LoopbackServer::serve(QTcpSocket* socket, int connection) {
  // A request may arrive in several pieces. The readyRead handler shares ownership of this buffer,
  // which keeps the pieces together between its calls.
  auto buffer = std::make_shared<QByteArray>();
  connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
  connect(socket, &QIODevice::readyRead, this, [this, socket, buffer, connection] {
    buffer->append(socket->readAll());
    const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
    if (headEnd < 0)
      return;
    RecordedRequest request;
    request.connection = connection;
    const QList<QByteArray> lines = buffer->left(headEnd).split('\n');
    request.requestLine = lines.first().trimmed();
    qsizetype contentLength = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const QByteArray line = lines[i].trimmed();
      const qsizetype colon = line.indexOf(':');
      if (colon <= 0)
        continue;
      const QByteArray name = line.left(colon);
      const QByteArray value = line.mid(colon + 1).trimmed();
      request.headers.append({name, value});
      if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
        contentLength = value.toLongLong();
    }
    // With the blank line at index 100 and a Content-Length of 20, the request is complete at 124
    // bytes. Until then the head is parsed afresh on each arrival and nothing is recorded.
    if (buffer->size() < headEnd + 4 + contentLength)
      return;
    request.body = buffer->mid(headEnd + 4, contentLength);
    buffer->remove(0, headEnd + 4 + contentLength);
    // Recorded before the handler runs, so requests() already holds this request in there, and one
    // that is never answered is kept too.
    requests_.append(request);
    respond(socket, request);
  });
}

void LoopbackServer::respond(QTcpSocket* socket, const RecordedRequest& request) {
  const ScriptedReply reply = handler_(request);
  if (!reply.answer)
    return;
  QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n";
  for (const auto& [name, value] : reply.headers)
    out += name + ": " + value + "\r\n";
  out += "Content-Length: " + QByteArray::number(reply.body.size()) +
         (keepAlive_ ? "\r\nConnection: keep-alive\r\n\r\n" : "\r\nConnection: close\r\n\r\n") + reply.body;
  const bool close = !keepAlive_;
  // The socket is the timer's context: if it is destroyed during the delay, the reply is dropped
  // instead of written to a dead object. Even a delay of 0 goes through the event loop.
  QTimer::singleShot(reply.delayMs, socket, [socket, out, close] {
    socket->write(out);
    // Closes once the bytes still waiting have been written, so the reply is not cut short.
    if (close)
      socket->disconnectFromHost();
  });
}

ThrowAwayCertificate::ThrowAwayCertificate() {
  // This and the later early returns leave the certificate and key null, which is how isValid()
  // reports a failure.
  if (!dir_.isValid())
    return;
  QProcess openssl;
  openssl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  openssl.start(QStringLiteral("openssl"),
                {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "1",
                 "-subj", "/CN=localhost", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost", "-keyout",
                 dir_.filePath("key.pem"), "-out", certificatePath()});
  if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
    return;
  QFile certFile(certificatePath());
  QFile keyFile(dir_.filePath("key.pem"));
  if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
    return;
  // Read into memory here; the file itself stays available through certificatePath() for clients
  // that want a path.
  certificate_ = QSslCertificate(&certFile, QSsl::Pem);
  key_ = QSslKey(&keyFile, QSsl::Ec, QSsl::Pem);
}

QString ThrowAwayCertificate::certificatePath() const {
  return dir_.filePath(QStringLiteral("cert.pem"));
}
