#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

// Test controls for the command endpoint: answer the next N commands with a fixed status
// and body, hold replies back for a while, and cut the link: every command that arrives
// before the cut ends is held until it ends, as a link that carries nothing for a while.
class FaultInjection {
public:
  struct CannedReply {
    int status;
    std::string body;
  };

  void failNext(int count, int status, std::string body);
  void delayNext(int count, int milliseconds); // count -1: every command until cleared
  void cutFor(int milliseconds);
  void clear(); // also lets every held command go on at once

  // How many commands the last failNext and delayNext have still to reach (-1: every one).
  int failuresLeft();
  int delaysLeft();

  std::optional<CannedReply> takeFailure();
  // Holds the calling command for the counted delay or what is left of a cut, the longer.
  void hold();

private:
  std::mutex mutex_;
  std::condition_variable cleared_;
  int clears_ = 0;
  int failuresLeft_ = 0;
  CannedReply failure_{500, ""};
  int delaysLeft_ = 0;
  int delayMilliseconds_ = 0;
  std::chrono::steady_clock::time_point cutEnds_;
};
