#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

// Runs an action once, one delay after the last call of a burst: each run() cancels the
// pending action and starts the delay anew.
class Debouncer : public QObject {
public:
  explicit Debouncer(std::chrono::milliseconds delay, QObject* parent = nullptr);

  void run(std::function<void()> action);
  void cancel();
  bool isPending() const { return timer_.isActive(); }

private:
  QTimer timer_;
  std::function<void()> action_;
};
