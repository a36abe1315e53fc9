/*
 * Judges the typed form, then sends the new password in a coroutine and reports the outcome as a
 * toast. A submit() during a running change is dropped. Only status 1 emits changed(); status 0
 * shows the backend's message instead.
 */
#include "presentation/screens/settings/change_password_view_model.h"

#include "data/repositories/repository.h"
#include "lang/localization.h"
#include "state/coroutine_guard.h"
#include "utilities/overlay_scope.h"
#include "utilities/toast_service.h"

ChangePasswordViewModel::ChangePasswordViewModel(Repository& repository, QObject* parent)
    : QObject(parent), repository_(repository) {}

void ChangePasswordViewModel::submit() {
  if (working())
    return;
  if (form_.judge()) {
    changePassword(form_.password());
    return;
  }
  // A refused form gets a toast only when the two texts differ.
  if (form_.password() != form_.confirmPassword())
    fToast().toast(i18n(QStringLiteral("password and confirm password are not matched")), ToastService::Error);
}

QCoro::Task<void> ChangePasswordViewModel::changePassword(QString password) {
  CoroutineGuard guard(this, repository_);
  // Held until the coroutine ends, which is what makes submit() turn a second call away.
  const auto working = working_.hold();
  OverlayScope busy;
  MainAppResponse reply = co_await repository_.authenticationApi().changePassword(std::move(password));
  if (!guard)
    co_return;
  if (reply.statusIs(1)) {
    fToast().toast(i18n(QStringLiteral("Password updated successfully")), ToastService::Success);
    emit changed();
  } else if (reply.statusIs(0)) {
    // The backend's own words, as it sent them; the dialog stays open.
    fToast().toast(i18n(reply.msg.value_or(QString())), ToastService::Error);
  }
}
