/*
 * Moves the two-factor switch only on a confirmed answer. start() copies a stored "1" or "0"
 * straight from the session, or sends "0" when none is stored; enableDisable2FaAuth() refuses
 * overlapping or unconfirmed changes before it calls send(), which updates the switch and
 * publishes the session that came back.
 */
#include "presentation/screens/settings/privacy_view_model.h"

#include "data/models/passcode_check.h"
#include "data/repositories/repository.h"
#include "state/coroutine_guard.h"
#include "state/session_cubit.h"
#include "state/user_session.h"

PrivacyViewModel::PrivacyViewModel(Repository& repository, SessionCubit& sessionCubit, UserSession& session,
                                   QObject* parent)
    : QObject(parent), repository_(repository), sessionCubit_(sessionCubit), session_(session) {}

void PrivacyViewModel::start() {
  const Session& session = sessionCubit_.session();
  const std::optional<QString> held =
      session.details && session.details->twofaAuth ? session.details->twofaAuth->value : std::nullopt;
  if (!held) {
    send(QStringLiteral("0"));
    return;
  }
  // Any other value leaves the switch off.
  if (*held == QLatin1String("1") || *held == QLatin1String("0"))
    setTwoFaSwitch(*held);
}

void PrivacyViewModel::enableDisable2FaAuth(int value) {
  if (changing())
    return;
  if (value == 0 && offNeedsPasscode() && !offAccepted_)
    return;
  // One accepted passcode pays for one change: it is spent here, so a later turn-off asks again.
  offAccepted_ = false;
  send(value == 1 ? QStringLiteral("1") : QStringLiteral("0"));
}

bool PrivacyViewModel::offNeedsPasscode() const {
  return !sessionCubit_.session().passcode().isEmpty();
}

bool PrivacyViewModel::checkPasscode(const QString& digits) {
  // Overwrites the earlier result, so a wrong entry also withdraws an acceptance not yet used.
  offAccepted_ = passcodeMatches(sessionCubit_.session(), digits);
  return offAccepted_;
}

// Takes the value by copy because it is read again after the await, when a caller's string may be
// gone.
QCoro::Task<void> PrivacyViewModel::send(QString value) {
  CoroutineGuard guard(this, repository_);
  const auto working = changing_.hold();
  MainAppResponse reply = co_await repository_.customersApi().setTwoFactor(value);
  if (!guard || !reply.statusIs(1))
    co_return;
  setTwoFaSwitch(value);
  session_.publish(std::move(reply.session));
}

void PrivacyViewModel::setTwoFaSwitch(const QString& value) {
  if (value == twoFaSwitch_)
    return;
  twoFaSwitch_ = value;
  emit twoFaSwitchChanged();
}
