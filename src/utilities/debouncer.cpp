/*
 * Keeps at most one waiting action behind a single-shot timer.
 */
#include "utilities/debouncer.h"

Debouncer::Debouncer(std::chrono::milliseconds delay, QObject* parent) : QObject(parent) {
  timer_.setSingleShot(true);
  timer_.setInterval(delay);
  connect(&timer_, &QTimer::timeout, this, [this] {
    // Taken out first: the action may run the debouncer again.
    const std::function<void()> action = std::exchange(action_, nullptr);
    if (action)
      action();
  });
}

void Debouncer::run(std::function<void()> action) {
  // With a 200 ms delay, calls at 0, 50 and 100 ms run only the third action, at 300 ms.
  action_ = std::move(action);
  timer_.start();
}

void Debouncer::cancel() {
  timer_.stop();
  action_ = nullptr;
}
