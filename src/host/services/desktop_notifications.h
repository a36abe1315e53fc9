#pragma once

#include "platform/local_notifications.h"

#include <QDBusConnection>
#include <optional>

// Desktop notifications through the freedesktop notification server on the session bus.
// Each new notification names the previous one's id as replaces_id, so the centre shows
// only the latest; one shown while the previous call is still on its way waits for that
// call's id (only the newest waiting one is kept). Without a session bus or a notification server nothing is shown and
// one line says why.
class DesktopNotifications : public LocalNotifications {
  Q_OBJECT
public:
  explicit DesktopNotifications(QObject* parent = nullptr);
  DesktopNotifications(const QDBusConnection& bus, QObject* parent);

  void show(const QString& title, const QString& body) override;

private:
  struct Notification {
    QString title;
    QString body;
  };
  void notify(const Notification& notification);

  QDBusConnection bus_;
  uint lastId_ = 0;
  bool callPending_ = false;
  std::optional<Notification> waiting_;
};
