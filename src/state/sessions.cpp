#include "state/sessions.h"

#include "data/models/credentials_record.h"
#include "data/repositories/repository.h"
#include "notifications/notification_service.h"
#include "state/navigator.h"
#include "state/session_cubit.h"
#include "state/user_session.h"
#include "utilities/toast_service.h"
#include "utilities/ui_services.h"
#include "utilities/utils.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcSessions, "velorapay.sessions")

namespace {
// A record that cannot be read, or whose "value" is missing (read as "0"), holds no passcode.
bool holdsPasscode(const QString& decoded) {
  const auto record = CredentialsRecord::fromJsonText(decoded);
  return record && record->biometricsType == QLatin1String("passcode") && record->value != QLatin1String("0");
}

bool unlockOnTop(const Navigator& navigator) {
  return navigator.currentPath().contains(QLatin1String("user-validation"));
}
} // namespace

Sessions::Sessions(Navigator& navigator, SessionCubit& sessionCubit, Repository& repository, QObject* parent)
    : QObject(parent), navigator_(navigator), sessionCubit_(sessionCubit), repository_(repository) {
  connect(&repository_.sessionEvents(), &SessionEvents::expired, this, &Sessions::onExpired);
  renew();
}

Sessions::~Sessions() = default;

void Sessions::renew() {
  // Answers to the ended session's requests are dropped from here on.
  repository_.setSession(++serial_);
  // Its pages may still be bound to its view models until the stack is reset: it goes once
  // the events under way are done.
  if (current_) {
    current_->end();
    // Still a child: one the event loop never got to goes with the sessions.
    UserSession* ended = current_.release();
    ended->setParent(this);
    ended->deleteLater();
  }
  current_ = std::make_unique<UserSession>(serial_, sessionCubit_);
  connect(current_.get(), &UserSession::refused, this, [this] { onExpired(SessionEvents::Expiry::Restart); });
  // While the unlock page covers this session's wallet, toasts are dropped (see toUnlockPage).
  fToast().setHeld(false);
  connect(current_.get(), &UserSession::coveredChanged, this,
          [session = current_.get()] { fToast().setHeld(session->covered()); });
  UiServices::instance().closeAllOverlays();
}

// The push token stays tied to the account on the backend: dropped, the account's messages no
// longer reach this machine, and the next account gets a fresh token.
void Sessions::forgetPushToken() {
  if (NotificationService* notifications = NotificationService::instance())
    notifications->forgetPushToken();
}

void Sessions::pushTokenHandedOut(const QString& token) {
  current_->setPushToken(token);
}

void Sessions::startedLive(Session session, const Route& to) {
  current_->setLive(true);
  current_->publish(std::move(session));
  resetTo(to);
}

void Sessions::entered(const Route& to) {
  resetTo(to);
}

void Sessions::resetTo(const Route& route) {
  navigator_.resetTo(route);
}

void Sessions::signIn(Session session, std::optional<Route> to) {
  // The account may not be the one the token was given to: this one gets a fresh token.
  forgetPushToken();
  renew();
  current_->setLive(true);
  current_->publish(std::move(session));
  if (to)
    resetTo(*to);
}

bool Sessions::dashboardBeneathUnlock() const {
  const QList<Route>& stack = navigator_.stack();
  return stack.size() >= 2 && unlockOnTop(navigator_) && stack[stack.size() - 2].name == Route::Name::DashboardRoute;
}

void Sessions::resume(Session session) {
  if (!dashboardBeneathUnlock()) {
    signIn(std::move(session), Route::dashboard());
    return;
  }
  current_->setLive(true);
  current_->publish(std::move(session));
  current_->setCovered(false);
  navigator_.pop();
}

void Sessions::unlocked(const Route& otherwise) {
  current_->setCovered(false);
  if (dashboardBeneathUnlock())
    navigator_.pop();
  else
    navigator_.replace(otherwise);
}

void Sessions::lock() {
  // Only a signed-in account is on the dashboard, however its session began.
  if (navigator_.currentPath() != Route::dashboard().path())
    return;
  qCInfo(lcSessions) << "locked: the unlock page goes over the dashboard";
  UiServices::instance().closeAllOverlays();
  toUnlockPage();
}

void Sessions::signOut(std::optional<Route> to) {
  forgetPushToken();
  renew();
  current_->publish(Session{});
  if (to)
    resetTo(*to);
}

void Sessions::onExpired(SessionEvents::Expiry expiry) {
  // The start page makes its own decision from the same answer; moving now would show the
  // unlock page over the splash for a moment before that decision replaces it.
  if (navigator_.currentPath() == Route::splash().path())
    return;
  if (expiry == SessionEvents::Expiry::Restart) {
    renew(); // closes the overlays with the session
    resetTo(Route::splash());
    return;
  }
  current_->setLive(false);
  UiServices::instance().closeAllOverlays();
  toUnlockPage();
}

// The unlock page over the pages on show, which a passcode returns to. Without a passcode to
// unlock with, the session cannot be guarded on this machine and is left instead.
QCoro::Task<void> Sessions::toUnlockPage() {
  QPointer<Sessions> self(this);
  const std::optional<QString> stored = co_await Utils::getCredentials();
  if (!self)
    co_return;
  // Everything below runs without suspending, so that the look at the page on show and the
  // move that depends on it cannot interleave with another failing request's report.
  const QString decoded = stored ? Utils::base64DecodeString(*stored) : QString();
  if (!decoded.isEmpty() && holdsPasscode(decoded)) {
    // The pages beneath stay: unlocking the same session returns to them.
    if (!unlockOnTop(navigator_))
      navigator_.push(Route::userValidation());
    // Their toasts go, and those of answers still to come are dropped: nothing of the wallet
    // shows above the unlock page.
    fToast().clear();
    current_->setCovered(true);
    co_return;
  }
  renew();
  // Without a readable record the unlock page can only offer to log out.
  resetTo(decoded.isEmpty() ? Route::userValidation() : Route::auth());
}

QCoro::Task<void> Sessions::expiredAtStart() {
  QPointer<Sessions> self(this);
  const std::optional<QString> stored = co_await Utils::getCredentials();
  if (!self)
    co_return;
  if (!stored || stored->isEmpty()) {
    resetTo(Route::onboard());
    co_return;
  }
  const QString decoded = Utils::base64DecodeString(*stored);
  if (decoded.isEmpty()) {
    resetTo(Route::auth());
    co_return;
  }
  current_->setLive(false);
  if (!holdsPasscode(decoded)) {
    resetTo(Route::auth());
    co_return;
  }
  if (!unlockOnTop(navigator_))
    resetTo(Route::userValidation());
}
