/*
 * Runs the username form from typing to claim. edit() and chooseSuggestion() store the name
 * through setUsername(), which puts a changed name back to Unknown, and then lead to
 * checkUserNameAvailability(), whose reply sets Available or Taken. submit() passes a name on to
 * addUsername() only once it is Available. A successful claim publishes the new session first and
 * then moves on as the mode says.
 */
#include "presentation/screens/claim_username/claim_username_view_model.h"

#include "data/repositories/repository.h"
#include "lang/localization.h"
#include "presentation/screens/auth/auth_view_model.h"
#include "presentation/screens/register/register_view_model.h"
#include "state/session_cubit.h"
#include "state/sessions.h"
#include "state/user_session.h"
#include "utilities/overlay_scope.h"
#include "utilities/toast_service.h"

namespace {
constexpr int MinimumLength = 4;
} // namespace

ClaimUsernameViewModel::ClaimUsernameViewModel(Repository& repository, SessionCubit& sessionCubit, Sessions& sessions,
                                               Mode mode, AuthViewModel* wizard, QObject* parent)
    : QObject(parent), repository_(repository), sessionCubit_(sessionCubit), sessions_(sessions), mode_(mode),
      wizard_(wizard) {}

QString ClaimUsernameViewModel::availabilityText() const {
  switch (availability_) {
  case Available:
    return i18n(QStringLiteral("✔ Username available"));
  case Taken:
    return i18n(QStringLiteral("x This username is already taken"));
  default:
    return {};
  }
}

void ClaimUsernameViewModel::edit(const QString& text) {
  QString name;
  for (const QChar c : text) {
    if (!c.isSpace())
      name += c;
  }
  setUsername(name);
  // An emptied field drops its suggestions at once; while other text is typed they stay until an
  // answer replaces them.
  if (name.isEmpty())
    setSuggestions({});
  // The same limit as MinimumLength: "ann" cancels a waiting check, "anna" restarts the delay.
  if (name.size() > 3)
    debouncer_.run([this] { checkUserNameAvailability(); });
  else
    debouncer_.cancel();
}

void ClaimUsernameViewModel::chooseSuggestion(const QString& suggestion) {
  // A check still waiting from typing would repeat the one started below, since it reads username_
  // only when it runs.
  debouncer_.cancel();
  setUsername(suggestion);
  checkUserNameAvailability();
}

void ClaimUsernameViewModel::prefill(const QString& username) {
  setUsername(username);
}

void ClaimUsernameViewModel::setUsername(const QString& name) {
  if (name == username_)
    return;
  username_ = name;
  emit usernameChanged();
  // Whatever was known was known of another name.
  checks_.dropAll();
  setAvailability(Unknown);
}

void ClaimUsernameViewModel::submit() {
  if (username_.size() < MinimumLength)
    fToast().toast(i18n(QStringLiteral("Username should be at least 4 characters")), ToastService::Error);
  else if (availability_ == Available && !working())
    addUsername();
  else if (availability_ == Taken)
    fToast().toast(i18n(QStringLiteral("Username is not available")), ToastService::Error);
}

QCoro::Task<void> ClaimUsernameViewModel::checkUserNameAvailability() {
  CoroutineGuard guard(this, repository_, &checks_);
  const QString asked = username_;
  const UsernameAvailabilityResponse reply = co_await repository_.customersApi().checkUsernameAvailability(asked);
  if (!guard)
    co_return; // the form closed, or the name changed since
  if (reply.status == 1) {
    setAvailability(Available);
    setSuggestions({});
  } else if (reply.status == 0) {
    // For "anna" these are "anna12" and "annaab"; neither is known to be free until
    // chooseSuggestion() has it checked.
    setSuggestions({asked + QStringLiteral("12"), asked + QStringLiteral("ab")});
    setAvailability(Taken);
  }
}

QCoro::Task<void> ClaimUsernameViewModel::addUsername() {
  // checks_ is not passed here: an edit during the request drops availability checks, but not the
  // answer to the claim.
  CoroutineGuard guard(this, repository_);
  // Held until the coroutine ends, which keeps submit() from starting a second claim.
  const auto working = working_.hold();
  OverlayScope busy;
  MainAppResponse reply = co_await repository_.authenticationApi().addUsername(username_);
  if (!guard)
    co_return;
  busy.close();
  if (reply.statusIs(1)) {
    // Published before any move, so the page that follows finds the new session.
    sessions_.current()->publish(std::move(reply.session));
    switch (mode_) {
    case Mode::Create:
      // wizard_ is a QPointer: null when no wizard was given or when it has been destroyed since.
      if (wizard_)
        wizard_->moveSignUp(RegisterViewModel::SuccessPage);
      break;
    case Mode::Update:
      emit claimed();
      break;
    case Mode::Recovery:
      sessions_.entered(Route::dashboard());
      break;
    }
  } else if (reply.statusIs(0)) {
    fToast().toast(reply.msg, ToastService::Error); // the backend's own words, as they stand
  }
}

void ClaimUsernameViewModel::setAvailability(int availability) {
  if (availability_ == availability)
    return;
  availability_ = availability;
  emit availabilityChanged();
}

void ClaimUsernameViewModel::setSuggestions(const QStringList& suggestions) {
  if (suggestions_ == suggestions)
    return;
  suggestions_ = suggestions;
  emit suggestionsChanged();
}
