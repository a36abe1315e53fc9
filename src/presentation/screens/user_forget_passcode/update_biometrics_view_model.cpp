/*
 * Takes the typed passcode, sends it to the backend once it is complete, and on success updates
 * the session, stores the credentials record and, if asked to, moves on to the next page. Typing
 * drives it all: there is no separate submit step, and the working flag keeps a second request
 * from starting while one runs.
 */
#include "presentation/screens/user_forget_passcode/update_biometrics_view_model.h"

#include "data/models/credentials_record.h"
#include "data/repositories/repository.h"
#include "lang/localization.h"
#include "state/coroutine_guard.h"
#include "state/session_cubit.h"
#include "state/sessions.h"
#include "state/user_session.h"
#include "utilities/overlay_scope.h"
#include "utilities/text_checks.h"
#include "utilities/toast_service.h"
#include "utilities/utils.h"

UpdateBiometricsViewModel::UpdateBiometricsViewModel(Repository& repository, SessionCubit& sessionCubit,
                                                     Sessions& sessions, Then then, QObject* parent)
    : QObject(parent), repository_(repository), sessionCubit_(sessionCubit), sessions_(sessions), then_(then) {}

void UpdateBiometricsViewModel::edit(const QString& text) {
  const QString digits = passcodeDigits(text, PasscodeLength);
  if (digits != passcode_) {
    passcode_ = digits;
    emit passcodeChanged();
  }
  // Tested even when the digits did not change, so entering the same six again after a failure
  // sends them again.
  if (digits.size() == PasscodeLength && !working())
    createPasscode(digits);
}

// The passcode is taken by value because the coroutine still needs it after the await, when the
// caller's string is gone.
QCoro::Task<void> UpdateBiometricsViewModel::createPasscode(QString passcode) {
  CoroutineGuard guard(this, repository_);
  const auto working = working_.hold();
  OverlayScope busy;
  MainAppResponse reply = co_await repository_.customersApi().setPasscode(passcode);
  if (!guard)
    co_return;
  if (reply.statusIs(0)) {
    // The digits stay in the field.
    fToast().toast(i18n(QStringLiteral("Error updating passcode")), ToastService::Error);
  } else if (reply.statusIs(1)) {
    // Both values are read before the session is moved out of the reply on publishing.
    const QString walletType = reply.session.walletType.value_or(QString());
    const bool hasUsername = !reply.session.username().isEmpty();
    sessions_.current()->publish(std::move(reply.session));
    fToast().toast(i18n(QStringLiteral("Passcode added successfully")), ToastService::Success);
    Utils::setCredentials(CredentialsRecord::forPasscode(passcode, walletType).toStoredForm());
    if (then_ == Then::OpenNextPage)
      sessions_.entered(hasUsername ? Route::dashboard() : Route::userForgetUsermame());
    emit passcodeSet();
  }
}
