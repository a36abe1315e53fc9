#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// A desktop's notification centre on its own connection to the session bus: it owns the
// well-known name while it lives, records each Notify and answers with a fresh id unless the
// call replaced one. Only one may live on a bus at a time.
class NotificationServer : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
  struct Call {
    uint replacesId;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
  };

  NotificationServer();
  ~NotificationServer() override;

  // False without a session bus or when the name could not be taken.
  bool isServing() const { return serving_; }
  // Sends the signal a click on the notification with that id gives.
  void invoke(uint id, const QString& action);

  QList<Call> received;
  QStringList capabilities{"actions", "body", "body-markup"};

public slots:
  QStringList GetCapabilities() { return capabilities; }
  uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
              const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout);

private:
  QDBusConnection bus_;
  bool serving_ = false;
  uint lastId_ = 40;
};
