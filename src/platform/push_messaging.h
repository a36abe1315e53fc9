#pragma once

#include <QObject>
#include <QString>

// Push token, its refreshes and the messages that arrive while the program runs.
class PushMessaging : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  virtual bool isConfigured() const = 0;
  virtual QString token() const = 0;  // "" until the gateway handed one out
  virtual void start() = 0;
signals:
  void tokenRefreshed(const QString& token);
  void messageReceived(const QString& title, const QString& body);
};
