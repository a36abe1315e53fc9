/*
 * Maps the card's indexes to minutes in AutoLockPeriod::Choices. A new period goes to the
 * auto-lock when one is attached, and otherwise straight to the store.
 */
#include "presentation/screens/settings/auto_lock_card_state.h"

#include "my_app.h"
#include "state/auto_lock.h"
#include "utilities/auto_lock_period.h"

#include <algorithm>

QStringList AutoLockCardState::labels() const {
  // In the order of AutoLockPeriod::Choices.
  return {QStringLiteral("Off"), QStringLiteral("1 minute"), QStringLiteral("5 minutes"), QStringLiteral("15 minutes"),
          QStringLiteral("1 hour")};
}

int AutoLockCardState::chosen() const {
  // Read from the store even when attached, so after setMinutes() the card shows whatever is
  // stored by then.
  return int(std::ranges::find(AutoLockPeriod::Choices, AutoLockPeriod::stored()) - AutoLockPeriod::Choices.begin());
}

void AutoLockCardState::attach(MyApp& app) {
  autoLock_ = &app.autoLock();
}

void AutoLockCardState::apply(int index) {
  const int minutes = AutoLockPeriod::Choices[std::size_t(index)];
  if (autoLock_)
    autoLock_->setMinutes(minutes);
  else
    AutoLockPeriod::store(minutes);
}
