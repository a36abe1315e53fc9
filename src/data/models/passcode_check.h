#pragma once

#include "data/models/session.h"

#include <QString>

// The typed digits are the account's passcode; never true for an account without one.
inline bool passcodeMatches(const Session& session, const QString& digits) {
  const QString held = session.passcode();
  return !held.isEmpty() && digits == held;
}
