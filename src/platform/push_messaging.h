#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <optional>

// What a push message asks to show.
struct PushNotification {
  QString title;
  QString body;
};

// One push message: a part to show, data for the program, or both.
struct PushMessage {
  std::optional<PushNotification> notification;
  QJsonObject data;
};

// Push token, its refreshes and the messages that arrive while the program runs.
class PushMessaging : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  virtual bool isConfigured() const = 0;
  virtual QString token() const = 0; // "" until the gateway handed one out
  // Registers this installation, naming the token it was given before ("" for none): a token
  // the gateway still knows is kept, otherwise a new one arrives through tokenRefreshed.
  virtual void start(const QString& knownToken) = 0;
  // Drops the current token for good and asks for a new one, which arrives through
  // tokenRefreshed: messages sent to the old token reach nobody any more.
  virtual void deleteToken() = 0;
signals:
  void tokenRefreshed(const QString& token);
  void messageReceived(const PushMessage& message);
};
