/*
 * Locks after a period without input by comparing a recorded time with the clock. The event filter
 * only writes lastInput_; check() measures from it and either locks or arms the single-shot timer
 * for the rest. The desktop's lock signal goes straight to lock() and leaves the count as it was.
 */
#include "state/auto_lock.h"

#include "state/sessions.h"
#include "utilities/auto_lock_period.h"
#include "utilities/utils.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <algorithm>

namespace {

bool isInput(QEvent::Type type) {
  switch (type) {
  case QEvent::KeyPress:
  case QEvent::MouseButtonPress:
  case QEvent::MouseMove:
  case QEvent::Wheel:
  case QEvent::TouchBegin:
  case QEvent::TouchUpdate:
  case QEvent::TabletPress:
    return true;
  default:
    return false;
  }
}
} // namespace

AutoLock::AutoLock(Sessions& sessions, QObject* parent)
    : QObject(parent), sessions_(sessions), minutes_(AutoLockPeriod::stored()), lastInput_(Utils::now()) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &AutoLock::check);
  connect(&desktop_, &DesktopLockWatch::locked, this, &AutoLock::lock);
  QCoreApplication::instance()->installEventFilter(this);
  arm(qint64(minutes_) * 60000);
}

void AutoLock::setMinutes(int minutes) {
  AutoLockPeriod::store(minutes);
  minutes_ = AutoLockPeriod::stored(); // a period not on offer falls back to the default
  lastInput_ = Utils::now();
  // Starting a running QTimer restarts it, so the new period replaces the old wait; 0 stops it.
  arm(qint64(minutes_) * 60000);
}

void AutoLock::check() {
  if (minutes_ == 0)
    return;
  const qint64 period = qint64(minutes_) * 60000;
  // A clock set back counts as input now.
  const qint64 idle = std::max<qint64>(0, lastInput_.msecsTo(Utils::now()));
  // With a period of 5 minutes and input 2 minutes ago, idle is 120000 and the timer is armed for
  // the remaining 180000 ms.
  if (idle < period) {
    arm(period - idle);
    return;
  }
  lock();
  // The count begins again even when Sessions::lock() did nothing because the dashboard was not on
  // top. Without this the single-shot timer would stay stopped and no later idle time would lock.
  lastInput_ = Utils::now();
  arm(period);
}

void AutoLock::lock() {
  sessions_.lock();
}

void AutoLock::arm(qint64 milliseconds) {
  if (minutes_ == 0) {
    timer_.stop();
    return;
  }
  timer_.start(std::chrono::milliseconds(milliseconds));
}

bool AutoLock::eventFilter(QObject* watched, QEvent* event) {
  // Input reaches the window first and its items after; the window alone counts it once.
  if (watched->isWindowType() && isInput(event->type()))
    lastInput_ = Utils::now();
  return QObject::eventFilter(watched, event);
}
