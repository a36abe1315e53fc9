#include "state/coroutine_guard.h"

#include "state/sessions.h"
#include "state/user_session.h"

CoroutineGuard::CoroutineGuard(QObject* owner, RequestGenerations* generations)
    : owner_(owner), generations_(generations) {
  if (generations_)
    generation_ = generations_->next();
  Sessions* sessions = Sessions::instance();
  session_ = sessions ? sessions->current() : nullptr;
  hadSession_ = session_ != nullptr;
}

bool CoroutineGuard::stillWanted() const {
  if (!owner_)
    return false;
  if (generations_ && !generations_->isCurrent(generation_))
    return false;
  return !hadSession_ || (session_ && !session_->ended());
}
