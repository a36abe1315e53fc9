#pragma once

#include <QObject>

// Tells when the desktop session locks or the machine is about to sleep: the screen saver's
// ActiveChanged on the session bus, and logind's PrepareForSleep and this session's Lock on
// the system bus. A bus or a service that is not there is simply not heard.
class DesktopLockWatch : public QObject {
  Q_OBJECT
public:
  explicit DesktopLockWatch(QObject* parent = nullptr);

signals:
  void locked();

private slots:
  void onScreenSaverActive(bool active);
  void onPrepareForSleep(bool sleeping);
  void onSessionLock();

private:
  void watchOwnLoginSession();
};
