#include "presentation/screens/splash/splash_view_model.h"

#include "data/api/session_marker.h"
#include "data/repositories/repository.h"
#include "presentation/routes/navigator.h"
#include "presentation/screens/user_validation/user_validation_view_model.h"
#include "state/session_cubit.h"
#include "utilities/credentials_record.h"
#include "utilities/instance_registry.h"
#include "utilities/utils.h"

QCoro::Task<SplashViewModel::Outcome> SplashViewModel::getAppStatus() {
  MainAppResponse reply = co_await repository_.authenticationApi().getAppStartPage();
  const bool ok = reply.statusIs(1);
  if (!ok) {
    if (reply.statusIs(0) && reply.msg == QStringLiteral("session timeout")) {
      co_await getCredentials();
      co_return Outcome::MovedOn;
    }
    co_return Outcome::Stayed;
  }
  const bool passcode = !reply.session.passcode().isEmpty();
  sessionCubit_.onUpdateSession(std::move(reply.session));
  setSessionMarker(QString::fromLatin1(SessionMarker::Active));
  Navigator::replaceTop(passcode ? Route::userValidation() : Route::auth());
  co_return Outcome::MovedOn;
}

QCoro::Task<void> SplashViewModel::getCredentials() {
  const std::optional<QString> stored = co_await Utils::getCredentials();
  if (!stored || stored->isEmpty()) {
    Navigator::replaceTop(Route::onboard());
    co_return;
  }
  const QString decoded = Utils::base64DecodeString(*stored);
  if (decoded.isEmpty()) {
    Navigator::replaceTop(Route::auth());
    co_return;
  }
  const auto record = CredentialsRecord::fromJsonText(decoded);
  setSessionMarker(QString::fromLatin1(SessionMarker::Timeout));
  if (record && record->biometricsType == QLatin1String("passcode") && record->value != QLatin1String("0")) {
    auto unlock = InstanceRegistry::lookupOrCreate<UserValidationViewModel>(
        [this] { return std::make_shared<UserValidationViewModel>(repository_); });
    unlock->setStoredCredentials(decoded);
    Navigator* navigator = Navigator::instance();
    if (navigator && !navigator->currentPath().contains(QLatin1String("user-validation")))
      navigator->replace(Route::userValidation());
    co_return;
  }
  Navigator::replaceTop(Route::auth());
}
