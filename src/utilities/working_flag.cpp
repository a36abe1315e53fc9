/*
 * Counts live holds in a state block shared with the flag, and calls back only when the count
 * leaves 0 or returns to it.
 */
#include "utilities/working_flag.h"

WorkingFlag::WorkingFlag(std::function<void()> changed) : state_(std::make_shared<WorkingFlagState>()) {
  state_->changed = std::move(changed);
}

WorkingFlag::~WorkingFlag() {
  state_->changed = nullptr;
}

WorkingFlag::Hold::Hold(std::shared_ptr<WorkingFlagState> state) : state_(std::move(state)) {
  if (++state_->holds == 1 && state_->changed)
    state_->changed();
}

WorkingFlag::Hold::~Hold() {
  if (!state_)
    return; // moved from
  if (--state_->holds == 0 && state_->changed)
    state_->changed();
}
