#pragma once

#include "platform/local_notifications.h"

#include <QDBusConnection>
#include <optional>

// Desktop notifications through the freedesktop notification server on the session bus.
// Each new notification names the previous one's id as replaces_id, so the centre shows
// only the latest; one shown while the previous call is still on its way waits for that
// call's id (only the newest waiting one is kept). Without a session bus or a notification
// server nothing is shown and one line says why.
//
// Texts come from the backend: where the server reads markup in the body, the body is escaped
// so that it can never become a link or a remote picture. Each notification carries a default
// action; the server's report that it was invoked (a click) is `activated`.
class DesktopNotifications : public LocalNotifications {
  Q_OBJECT
public:
  explicit DesktopNotifications(QObject* parent = nullptr);
  DesktopNotifications(const QDBusConnection& bus, QObject* parent);

  void show(const QString& title, const QString& body) override;

private slots:
  void onActionInvoked(uint id, const QString& action);

private:
  struct Notification {
    QString title;
    QString body;
  };
  void notify(const Notification& notification);
  void send(const Notification& notification);

  QDBusConnection bus_;
  uint lastId_ = 0;
  bool callPending_ = false;
  std::optional<bool> bodyMarkup_; // what the server said of itself; asked before the first call
  std::optional<Notification> waiting_;
};
