#pragma once

#include <functional>
#include <memory>

// What a flag and its holds share, so that a hold can outlive the flag.
struct WorkingFlagState {
  int holds = 0;
  std::function<void()> changed; // emptied when the flag goes
};

// A view model's "working" state: on while at least one operation holds it. A hold ends with
// its scope, so an exception or an early return inside an operation cannot leave the flag
// stuck, and two overlapping operations cannot switch each other's flag off. A hold may
// outlive the flag (a coroutine of a closed page); it then ends silently.
class WorkingFlag {
public:
  // `changed` runs whenever isOn() changes.
  explicit WorkingFlag(std::function<void()> changed);
  ~WorkingFlag();
  WorkingFlag(const WorkingFlag&) = delete;
  WorkingFlag& operator=(const WorkingFlag&) = delete;

  bool isOn() const { return state_->holds > 0; }

  class Hold {
  public:
    explicit Hold(std::shared_ptr<WorkingFlagState> state);
    ~Hold();
    Hold(Hold&& other) noexcept = default;
    Hold& operator=(Hold&&) = delete;
    Hold(const Hold&) = delete;

  private:
    std::shared_ptr<WorkingFlagState> state_;
  };
  [[nodiscard]] Hold hold() { return Hold(state_); }

private:
  std::shared_ptr<WorkingFlagState> state_;
};
