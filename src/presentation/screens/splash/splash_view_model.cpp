/*
 * Turns the backend's start-page answer into a sign-in state and a first route, and tells the
 * splash whether it moved on.
 */
#include "presentation/screens/splash/splash_view_model.h"

#include "data/repositories/repository.h"
#include "state/coroutine_guard.h"
#include "state/session_cubit.h"
#include "state/sessions.h"

QCoro::Task<SplashViewModel::Outcome> SplashViewModel::getAppStatus() {
  CoroutineGuard guard(this, repository_);
  MainAppResponse reply = co_await repository_.authenticationApi().getAppStartPage();
  if (!guard)
    co_return Outcome::Stayed;
  if (!reply.statusIs(1)) {
    // Just this exact message with status 0 counts as an expired session; other refusals leave the
    // splash where it is.
    if (reply.statusIs(0) && reply.msg == QStringLiteral("session timeout")) {
      co_await sessions_.expiredAtStart();
      co_return Outcome::MovedOn;
    }
    co_return Outcome::Stayed;
  }
  // Read before the next line moves the session away.
  const bool passcode = !reply.session.passcode().isEmpty();
  sessions_.startedLive(std::move(reply.session), passcode ? Route::userValidation() : Route::auth());
  co_return Outcome::MovedOn;
}
