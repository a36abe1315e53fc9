/*
 * Records the request number and the session number at construction, then compares both with their
 * current values whenever it is asked.
 */
#include "state/coroutine_guard.h"

#include "data/repositories/repository.h"

CoroutineGuard::CoroutineGuard(QObject* owner, const Repository& repository, RequestGenerations* generations)
    : owner_(owner), generations_(generations), currentSession_(repository.session()), session_(*currentSession_) {
  if (generations_)
    generation_ = generations_->next();
}

bool CoroutineGuard::stillWanted() const {
  // Must come first: generations_ points into the owner and dangles once that is gone.
  if (!owner_)
    return false;
  if (generations_ && !generations_->isCurrent(generation_))
    return false;
  // Null when the guard was made without a repository; no session is compared then.
  return !currentSession_ || *currentSession_ == session_;
}
