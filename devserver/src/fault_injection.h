#pragma once

#include <mutex>
#include <optional>
#include <string>

// Test controls for the command endpoint: answer the next N commands with a fixed status
// and body, and hold replies back for a while.
class FaultInjection {
public:
  struct CannedReply {
    int status;
    std::string body;
  };

  void failNext(int count, int status, std::string body);
  void delayNext(int count, int milliseconds); // count -1: every command until cleared
  void clear();

  std::optional<CannedReply> takeFailure();
  int takeDelayMilliseconds();

private:
  std::mutex mutex_;
  int failuresLeft_ = 0;
  CannedReply failure_{500, ""};
  int delaysLeft_ = 0;
  int delayMilliseconds_ = 0;
};
