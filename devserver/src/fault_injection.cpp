#include "fault_injection.h"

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

void FaultInjection::clear() {
  std::lock_guard lock(mutex_);
  failuresLeft_ = 0;
  delaysLeft_ = 0;
}

std::optional<FaultInjection::CannedReply> FaultInjection::takeFailure() {
  std::lock_guard lock(mutex_);
  if (failuresLeft_ <= 0)
    return std::nullopt;
  --failuresLeft_;
  return failure_;
}

int FaultInjection::takeDelayMilliseconds() {
  std::lock_guard lock(mutex_);
  if (delaysLeft_ == 0)
    return 0;
  if (delaysLeft_ > 0)
    --delaysLeft_;
  return delayMilliseconds_;
}
