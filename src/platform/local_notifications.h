#pragma once

#include <QObject>
#include <QString>

class LocalNotifications : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  // Shows a desktop notification; a new one replaces the previous one.
  virtual void show(const QString& title, const QString& body) = 0;
signals:
  // The user clicked one of this program's notifications.
  void activated();
};
