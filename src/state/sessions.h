#pragma once

#include "data/api/session_events.h"
#include "state/routes.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <memory>
#include <optional>

class Navigator;
class Repository;
class SessionCubit;
class UserSession;
struct Session;

// The sessions of this run and every crossing between them. Signing in, signing out,
// resuming and expiring are handled here and nowhere else: the user session is replaced, the
// overlays of the old one close, and the route stack is reset, so that no page of the
// previous account stays alive beneath the next one and no coroutine of it acts on.
class Sessions : public QObject {
  Q_OBJECT
public:
  Sessions(Navigator& navigator, SessionCubit& sessionCubit, Repository& repository, QObject* parent = nullptr);
  ~Sessions() override;

  // Never null.
  UserSession* current() const { return current_.get(); }

  // The start page found the session the stored cookie names still live: it goes on, with the
  // account record the backend gave, and `to` (the unlock or the entry page) alone on the stack.
  void startedLive(Session session, const Route& to);
  // An account signed in (a first sign-in, the end of a sign-up, a sign-in after a logout or
  // over an expired session): a new session with its record published, and `to` alone on the
  // route stack; without `to` the page on show stays (the registration wizard goes on).
  void signIn(Session session, std::optional<Route> to);
  // The expired session was resumed with the passcode: back to the dashboard beneath the
  // unlock page, whose session goes on; without one, a new session on the dashboard.
  void resume(Session session);
  // The passcode matched the live session on the unlock page: back to the dashboard beneath
  // when the page was put over one (a lock), else `otherwise` takes the unlock page's place.
  void unlocked(const Route& otherwise);
  // The user stepped away (no input for a while, the desktop locked, the machine sleeps): the
  // unlock page goes over the dashboard, which stays as it was beneath it, the way an expired
  // session does. Only a signed-in user on the dashboard is locked out.
  void lock();
  // Signed out on this machine: the session record emptied, a new session, and `to` alone on
  // the route stack (without `to`, no move).
  void signOut(std::optional<Route> to);
  // A getting-in flow (sign-up, password reset, a new passcode or username after signing in)
  // reached the wallet: `to` alone on the route stack, so that none of the flow's pages, nor
  // the secrets their forms held, outlive it.
  void entered(const Route& to);
  // The push service handed out a token: it belongs to the session current now, and only this
  // session's account may be given it.
  void pushTokenHandedOut(const QString& token);

  // The start page learnt that the backend no longer knows the session: the credentials
  // stored on this machine choose the onboarding, the entry page or the unlock page.
  QCoro::Task<void> expiredAtStart();

private:
  void onExpired(SessionEvents::Expiry expiry);
  QCoro::Task<void> toUnlockPage();
  bool dashboardBeneathUnlock() const;
  void renew();
  void resetTo(const Route& route);
  void forgetPushToken();

  Navigator& navigator_;
  SessionCubit& sessionCubit_;
  Repository& repository_;
  std::unique_ptr<UserSession> current_;
  quint64 serial_ = 0;
};
