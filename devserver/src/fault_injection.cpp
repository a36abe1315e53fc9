/*
 * Keeps the armed failures, delays and cut behind one mutex; command threads use them up through
 * takeFailure() and hold(). The two counters are independent, so one command can spend from both.
 * Only clear() wakes commands already waiting in hold().
 */
#include "fault_injection.h"

#include <algorithm>

void FaultInjection::failNext(int count, int status, std::string body) {
  std::lock_guard lock(mutex_);
  failuresLeft_ = count;
  failure_ = {status, std::move(body)};
}

void FaultInjection::delayNext(int count, int milliseconds) {
  std::lock_guard lock(mutex_);
  delaysLeft_ = count;
  delayMilliseconds_ = milliseconds;
}

void FaultInjection::cutFor(int milliseconds) {
  std::lock_guard lock(mutex_);
  cutEnds_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
}

void FaultInjection::clear() {
  {
    std::lock_guard lock(mutex_);
    failuresLeft_ = 0;
    delaysLeft_ = 0;
    cutEnds_ = {};
    ++clears_;
  }
  cleared_.notify_all();
}

int FaultInjection::failuresLeft() {
  std::lock_guard lock(mutex_);
  return failuresLeft_;
}

int FaultInjection::delaysLeft() {
  std::lock_guard lock(mutex_);
  return delaysLeft_;
}

std::optional<FaultInjection::CannedReply> FaultInjection::takeFailure() {
  std::lock_guard lock(mutex_);
  if (failuresLeft_ <= 0)
    return std::nullopt;
  --failuresLeft_;
  return failure_;
}

void FaultInjection::hold() {
  std::unique_lock lock(mutex_);
  const auto now = std::chrono::steady_clock::now();
  auto until = std::max(now, cutEnds_);
  if (delaysLeft_ != 0) {
    if (delaysLeft_ > 0)
      --delaysLeft_;
    until = std::max(until, now + std::chrono::milliseconds(delayMilliseconds_));
  }
  // The wait ends early only when clears_ has moved on from this copy, so a spurious wake-up goes
  // back to sleep. The end time is fixed by now, so a later cutFor() does not lengthen it.
  const int clears = clears_;
  cleared_.wait_until(lock, until, [&] { return clears_ != clears; });
}
