#pragma once

#include "platform/messaging_setup.h"
#include "platform/push_messaging.h"

#include <QList>
#include <QSslCertificate>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <chrono>
#include <functional>

// Push messaging through the push gateway: one WebSocket (wss, or ws on loopback) on which this
// installation registers its token and receives its messages. Each way one JSON text message:
//   client → {"register": {"token": "<the token it was given before, or empty>"}}
//   gateway → {"token": "<push token>"}   (a token it knows is kept, anything else replaced)
//   gateway → {"notification": {"title", "body"}, "data": {...}}   (either part may be missing)
// A lost connection is opened again after a pause that doubles up to a limit, and registers
// again with the token it holds. A ping every so often finds a connection that died without a
// word. Messages that are not such JSON are ignored, never shown; one longer than the size
// limit closes the connection, which then opens again.
class GatewayPushMessaging : public PushMessaging {
  Q_OBJECT
public:
  struct Timing {
    std::chrono::milliseconds firstRetry{1000};
    std::chrono::milliseconds longestRetry{60000};
    std::chrono::milliseconds pingEvery{30000};
    std::chrono::milliseconds pongWithin{10000};
  };
  static constexpr quint64 MaxMessageBytes = 64 * 1024;

  // The certificate authorities to trust (empty: the system's own), asked for when the first
  // connection opens rather than while the window is being made.
  using Authorities = std::function<QList<QSslCertificate>()>;

  GatewayPushMessaging(const QUrl& gateway, Authorities authorities, QObject* parent = nullptr);
  GatewayPushMessaging(const QUrl& gateway, Authorities authorities, Timing timing, QObject* parent);
  ~GatewayPushMessaging() override;

  bool isConfigured() const override { return true; }
  QString token() const override { return token_; }
  void start(const QString& knownToken) override;
  void deleteToken() override;

  bool isConnected() const { return socket_.state() == QAbstractSocket::ConnectedState; }

private:
  void open();
  void registerToken();
  void read(const QString& text);
  void lost();
  void ping();

  QUrl gateway_;
  Authorities authorities_; // until the first connection takes them
  Timing timing_;
  QWebSocket socket_;
  QString token_; // as the gateway handed it out on this connection or an earlier one
  QString known_; // named when registering: the last token handed out, "" for a new one
  bool started_ = false;
  std::chrono::milliseconds retry_;
  QTimer reopen_;
  QTimer ping_;
  QTimer pong_;
};

// With a gateway, push messaging needs nothing prepared beyond its address.
class GatewayMessagingSetup : public MessagingSetup {
  Q_OBJECT
public:
  GatewayMessagingSetup(const QUrl& gateway, QObject* parent) : MessagingSetup(parent), gateway_(gateway) {}
  bool isConfigured() const override { return true; }
  void initialize() override;

private:
  QUrl gateway_;
};
