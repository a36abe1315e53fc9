/*
 * Walks a passcode change through three gates: checkCurrent() sets currentAccepted_, chooseNew()
 * needs it and keeps the digits, and confirmNew() needs those digits repeated before anything is
 * sent. Status 1 publishes the returned session, stores the credentials record and resets the
 * gates through forget().
 */
#include "presentation/screens/settings/passcode_view_model.h"

#include "data/models/credentials_record.h"
#include "data/models/passcode_check.h"
#include "data/repositories/repository.h"
#include "lang/localization.h"
#include "state/coroutine_guard.h"
#include "state/session_cubit.h"
#include "state/user_session.h"
#include "utilities/text_checks.h"
#include "utilities/toast_service.h"
#include "utilities/utils.h"

PasscodeViewModel::PasscodeViewModel(Repository& repository, SessionCubit& sessionCubit, UserSession& session,
                                     QObject* parent)
    : QObject(parent), repository_(repository), sessionCubit_(sessionCubit), session_(session) {
  // hasPasscode() is computed from the session, so every session state signals a possible change.
  sessionCubit_.subscribe(this, [this](const SessionState&) { emit hasPasscodeChanged(); });
}

bool PasscodeViewModel::hasPasscode() const {
  return !sessionCubit_.session().passcode().isEmpty();
}

bool PasscodeViewModel::checkCurrent(const QString& digits) {
  // A wrong entry also withdraws an earlier acceptance.
  currentAccepted_ = passcodeMatches(sessionCubit_.session(), digits);
  return currentAccepted_;
}

bool PasscodeViewModel::chooseNew(const QString& digits) {
  // The text must come through passcodeDigits() unchanged and be exactly six characters long;
  // nothing is trimmed or corrected for the user.
  if (!currentAccepted_ || passcodeDigits(digits, PasscodeLength) != digits || digits.size() != PasscodeLength)
    return false;
  newPasscode_ = digits;
  setConfirmMismatch(false);
  return true;
}

void PasscodeViewModel::confirmNew(const QString& digits) {
  // Empty means chooseNew() has not accepted a passcode since the last forget().
  if (newPasscode_.isEmpty() || working())
    return;
  if (digits != newPasscode_) {
    setConfirmMismatch(true);
    return;
  }
  updatePasscode(digits);
}

void PasscodeViewModel::forget() {
  currentAccepted_ = false;
  newPasscode_.clear();
  setConfirmMismatch(false);
}

QCoro::Task<void> PasscodeViewModel::updatePasscode(QString digits) {
  CoroutineGuard guard(this, repository_);
  const auto working = working_.hold();
  MainAppResponse reply = co_await repository_.customersApi().setPasscode(digits);
  if (!guard)
    co_return;
  if (reply.statusIs(0)) {
    // The confirmation stays open with its digits.
    fToast().toast(i18n(QStringLiteral("Error updating passcode")), ToastService::Error);
  } else if (reply.statusIs(1)) {
    // Copied out before the session is moved into publish(), because the credentials record below
    // still needs it.
    const QString walletType = reply.session.walletType.value_or(QString());
    session_.publish(std::move(reply.session));
    fToast().toast(i18n(QStringLiteral("Passcode updated successfully")), ToastService::Success);
    Utils::setCredentials(CredentialsRecord::forPasscode(digits, walletType).toStoredForm());
    forget();
    emit updated();
  }
}

void PasscodeViewModel::setConfirmMismatch(bool mismatch) {
  if (mismatch == confirmMismatch_)
    return;
  confirmMismatch_ = mismatch;
  emit confirmMismatchChanged();
}
