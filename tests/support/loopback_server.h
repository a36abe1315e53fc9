#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <optional>

// One request as it arrived on the wire.
struct RecordedRequest {
  QByteArray requestLine;                       // "POST / HTTP/1.1"
  QList<QPair<QByteArray, QByteArray>> headers; // in arrival order, names as sent
  QByteArray body;
  int connection = 0; // which connection it came on: 1 for the server's first, and so on

  // The first header of that name (case-insensitive), or nullopt.
  std::optional<QByteArray> header(const QByteArray& name) const;
};

// What the server answers to one request.
struct ScriptedReply {
  int status = 200;
  QList<QPair<QByteArray, QByteArray>> headers; // Content-Length and Connection are added
  QByteArray body;
  bool answer = true; // false: keep the connection open and never answer
  int delayMs = 0;    // how long the answer waits after the request has arrived

  static ScriptedReply json(int status, const QByteArray& body);
};

// An HTTP/1.1 server on 127.0.0.1 for tests: it records the exact bytes of every request
// and answers what the test scripts; with a certificate and key it speaks TLS.
class LoopbackServer : public QTcpServer {
public:
  LoopbackServer();
  LoopbackServer(const QSslCertificate& certificate, const QSslKey& key);

  bool start(); // listens on a free port of 127.0.0.1
  QUrl url() const;

  // Answers each request with the result of the handler (default: 200 with {"status":1}).
  void setHandler(std::function<ScriptedReply(const RecordedRequest&)> handler) { handler_ = std::move(handler); }
  void answerAlways(const ScriptedReply& reply) {
    setHandler([reply](const RecordedRequest&) { return reply; });
  }

  // Keeps each connection open after a reply (HTTP keep-alive) instead of closing it.
  void keepConnectionsOpen() { keepAlive_ = true; }

  const QList<RecordedRequest>& requests() const { return requests_; }
  void clearRequests() { requests_.clear(); }
  int handshakeFailures() const { return handshakeFailures_; }

protected:
  void incomingConnection(qintptr descriptor) override;

private:
  void serve(QTcpSocket* socket, int connection);
  void respond(QTcpSocket* socket, const RecordedRequest& request);

  bool tls_ = false;
  QSslCertificate certificate_;
  QSslKey key_;
  std::function<ScriptedReply(const RecordedRequest&)> handler_;
  QList<RecordedRequest> requests_;
  int handshakeFailures_ = 0;
  int connections_ = 0;
  bool keepAlive_ = false;
};

// A self-signed certificate for 127.0.0.1 and localhost, made by the openssl program in a
// temporary folder that lives as long as this object.
class ThrowAwayCertificate {
public:
  ThrowAwayCertificate();
  bool isValid() const { return !certificate_.isNull() && !key_.isNull(); }
  const QSslCertificate& certificate() const { return certificate_; }
  const QSslKey& key() const { return key_; }
  QString certificatePath() const;

private:
  QTemporaryDir dir_;
  QSslCertificate certificate_;
  QSslKey key_;
};
