/*
 * Keeps one WebSocket to the gateway and turns its text messages into tokenRefreshed and
 * messageReceived. start() opens the socket; a successful connection resets the pause, starts the
 * pings and registers known_; a broken one ends in lost(), whose timer calls open() again. known_
 * may come from the caller of start(), while token_ is set only from a gateway answer, so token()
 * is empty until the first one.
 */
#include "services/gateway_push_messaging.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <algorithm>

Q_LOGGING_CATEGORY(lcMessaging, "velorapay.messaging")

GatewayPushMessaging::GatewayPushMessaging(const QUrl& gateway, Authorities authorities, QObject* parent)
    : GatewayPushMessaging(gateway, std::move(authorities), Timing{}, parent) {}

GatewayPushMessaging::GatewayPushMessaging(const QUrl& gateway, Authorities authorities, Timing timing,
                                           QObject* parent)
    : PushMessaging(parent), gateway_(gateway), authorities_(std::move(authorities)), timing_(timing),
      retry_(timing.firstRetry) {
  socket_.setMaxAllowedIncomingMessageSize(MaxMessageBytes);
  socket_.setMaxAllowedIncomingFrameSize(MaxMessageBytes);
  reopen_.setSingleShot(true);
  pong_.setSingleShot(true);
  connect(&reopen_, &QTimer::timeout, this, &GatewayPushMessaging::open);
  connect(&ping_, &QTimer::timeout, this, &GatewayPushMessaging::ping);
  connect(&pong_, &QTimer::timeout, this, [this] {
    qCInfo(lcMessaging) << "the push gateway did not answer a ping; connecting again";
    // The aborted socket reports that it is disconnected, so the reconnect goes through lost()
    // like other losses.
    socket_.abort();
  });
  connect(&socket_, &QWebSocket::pong, &pong_, &QTimer::stop);
  connect(&socket_, &QWebSocket::connected, this, [this] {
    retry_ = timing_.firstRetry;
    ping_.start(timing_.pingEvery);
    registerToken();
  });
  connect(&socket_, &QWebSocket::textMessageReceived, this, &GatewayPushMessaging::read);
  connect(&socket_, &QWebSocket::binaryMessageReceived, this,
          [] { qCInfo(lcMessaging) << "a binary message from the push gateway was ignored"; });
  connect(&socket_, &QWebSocket::disconnected, this, &GatewayPushMessaging::lost);
  // A connection that never opened may end with an error alone.
  connect(&socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this] {
    // In any other state lost() is left to the disconnected signal.
    if (socket_.state() == QAbstractSocket::UnconnectedState)
      lost();
  });
}

GatewayPushMessaging::~GatewayPushMessaging() {
  // The socket reports its closing while it is destroyed: nothing here may hear it then.
  started_ = false;
  disconnect(&socket_, nullptr, this, nullptr);
  socket_.abort();
}

void GatewayPushMessaging::start(const QString& knownToken) {
  if (started_)
    return;
  started_ = true;
  known_ = knownToken;
  open();
}

// Registering with an empty token asks for a new one. Without a connection nothing is sent now;
// the next connection registers with the emptied known_.
void GatewayPushMessaging::deleteToken() {
  token_.clear();
  known_.clear();
  if (isConnected())
    registerToken();
}

void GatewayPushMessaging::open() {
  qCInfo(lcMessaging) << "connecting to the push gateway at" << gateway_.toString(QUrl::RemoveUserInfo);
  if (authorities_) {
    if (const QList<QSslCertificate> trusted = authorities_(); !trusted.isEmpty()) {
      QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
      tls.setCaCertificates(trusted);
      socket_.setSslConfiguration(tls);
    }
    // Dropped after the first use: later connections keep the socket's settings, and the
    // certificates are not asked for again.
    authorities_ = nullptr;
  }
  socket_.open(QNetworkRequest(gateway_));
}

void GatewayPushMessaging::registerToken() {
  const QJsonObject message{{"register", QJsonObject{{"token", known_}}}};
  socket_.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void GatewayPushMessaging::read(const QString& text) {
  // Text that is not a JSON object becomes an empty object here and ends in the ignored case
  // below.
  const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
  if (const QJsonValue token = message.value(QLatin1String("token")); token.isString()) {
    const QString given = token.toString();
    if (given.isEmpty() || given.size() > 512) {
      qCWarning(lcMessaging) << "the push gateway handed out an unusable token; it was ignored";
      return;
    }
    known_ = given;
    // token_ is replaced before the signal goes out, and a token merely confirmed after a
    // reconnect emits nothing.
    if (std::exchange(token_, given) != given)
      emit tokenRefreshed(given);
    return;
  }
  const QJsonValue notification = message.value(QLatin1String("notification"));
  const QJsonValue data = message.value(QLatin1String("data"));
  if (!notification.isObject() && !data.isObject()) {
    // Logged without its text: a message may carry what nobody should find in a log.
    qCInfo(lcMessaging) << "a push message that is not a notification or data was ignored";
    return;
  }
  PushMessage push;
  if (notification.isObject()) {
    const QJsonObject part = notification.toObject();
    push.notification = PushNotification{part.value(QLatin1String("title")).toString(),
                                         part.value(QLatin1String("body")).toString()};
  }
  push.data = data.toObject();
  emit messageReceived(push);
}

void GatewayPushMessaging::lost() {
  ping_.stop();
  pong_.stop();
  // One failure can arrive as both an error and a disconnect; the running timer makes the second
  // call return, so the pause is not doubled twice.
  if (!started_ || reopen_.isActive() || socket_.state() != QAbstractSocket::UnconnectedState)
    return;
  const bool failed = socket_.error() != QAbstractSocket::UnknownSocketError;
  qCInfo(lcMessaging).nospace() << "push gateway connection lost" << (failed ? ": " + socket_.errorString() : QString())
                              << "; again in " << retry_.count() << " ms";
  reopen_.start(retry_);
  // With the default timing the pauses are 1, 2, 4, 8, 16, 32 and then 60 seconds, since 64 is cut
  // to the limit.
  retry_ = std::min(retry_ * 2, timing_.longestRetry);
}

void GatewayPushMessaging::ping() {
  // A ping still waiting for its answer keeps its deadline. By default a dead connection is
  // noticed within about 40 seconds: up to 30 until the next ping, then 10 for the pong.
  if (!isConnected() || pong_.isActive())
    return;
  pong_.start(timing_.pongWithin);
  socket_.ping();
}

// Only logs the address, without any user name or password in it; connecting waits for
// GatewayPushMessaging::start().
void GatewayMessagingSetup::initialize() {
  qCInfo(lcMessaging) << "push messages come from the gateway at" << gateway_.toString(QUrl::RemoveUserInfo);
}
