#pragma once

#include "state/desktop_lock_watch.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

class Sessions;

// Puts the passcode unlock page over the dashboard after a time without input, and when the
// desktop locks or the machine goes to sleep. Cheap while the user works: input only records
// its time (read from the application clock), and one single-shot timer wakes when the time
// without input could have run out, then waits again for whatever is left.
class AutoLock : public QObject {
  Q_OBJECT
public:
  explicit AutoLock(Sessions& sessions, QObject* parent = nullptr);

  // The stored period in minutes; 0 never locks for want of input.
  int minutes() const { return minutes_; }
  // Stores the period and counts it from now.
  void setMinutes(int minutes);

  // The timer's check: locks when the period has run out since the last input, and waits for
  // the rest otherwise. Tests call it after moving the clock.
  void check();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void arm(qint64 milliseconds);
  void lock();

  Sessions& sessions_;
  int minutes_;
  QDateTime lastInput_;
  QTimer timer_;
  DesktopLockWatch desktop_;
};
