#include "presentation/screens/user_forget_passcode/update_biometrics_view_model.h"

#include "data/repositories/repository.h"
#include "lang/localization.h"
#include "presentation/routes/navigator.h"
#include "state/session_cubit.h"
#include "utilities/credentials_record.h"
#include "utilities/text_checks.h"
#include "utilities/toast_service.h"
#include "utilities/ui_services.h"
#include "utilities/utils.h"

UpdateBiometricsViewModel::UpdateBiometricsViewModel(Repository& repository, SessionCubit& sessionCubit,
                                                     QObject* parent)
    : QObject(parent), repository_(repository), sessionCubit_(sessionCubit) {}

void UpdateBiometricsViewModel::start() {
  passcode_.clear();
  emit passcodeChanged();
}

void UpdateBiometricsViewModel::edit(const QString& text) {
  const QString digits = passcodeDigits(text, PasscodeLength);
  if (digits != passcode_) {
    passcode_ = digits;
    emit passcodeChanged();
  }
  if (digits.size() == PasscodeLength && !working_)
    createPasscode(digits);
}

QCoro::Task<void> UpdateBiometricsViewModel::createPasscode(QString passcode) {
  const auto self = shared_from_this();
  setWorking(true);
  UiServices::instance().showLoading();
  // Built before the co_await: GCC 12 cannot keep a braced list alive across one.
  SourceMap setting;
  setting.append({QStringLiteral("type"), QStringLiteral("biometrics")});
  setting.append({QStringLiteral("name"), QStringLiteral("passcode")});
  setting.append({QStringLiteral("value"), passcode});
  MainAppResponse reply = co_await repository_.customersApi().updateSetting(std::move(setting));
  if (reply.statusIs(0)) {
    // The digits stay in the field.
    fToast().toast(i18n(QStringLiteral("Error updating passcode")), ToastService::Error);
  } else if (reply.statusIs(1)) {
    const QString walletType = reply.session.walletType.value_or(QString());
    const bool hasUsername = !reply.session.username().isEmpty();
    sessionCubit_.onUpdateSession(std::move(reply.session));
    fToast().toast(i18n(QStringLiteral("Passcode added successfully")), ToastService::Success);
    Utils::setCredentials(CredentialsRecord::forPasscode(passcode, walletType).toStoredForm());
    Navigator::replaceTop(hasUsername ? Route::dashboard() : Route::userForgetUsermame());
  }
  UiServices::instance().closeLoading();
  setWorking(false);
}

void UpdateBiometricsViewModel::setWorking(bool working) {
  if (working_ == working)
    return;
  working_ = working;
  emit workingChanged();
}
