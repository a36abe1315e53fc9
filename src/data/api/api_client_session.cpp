#include "data/api/api_client.h"

#include "data/api/http_log.h"
#include "presentation/routes/navigator.h"
#include "presentation/screens/user_validation/user_validation_view_model.h"
#include "utilities/credentials_record.h"
#include "utilities/instance_registry.h"
#include "utilities/utils.h"

namespace {
// A record that cannot be read, or whose "value" is missing (read as "0"), holds no passcode.
bool holdsPasscode(const QString& decoded) {
  const auto record = CredentialsRecord::fromJsonText(decoded);
  return record && record->biometricsType == QLatin1String("passcode") && record->value != QLatin1String("0");
}
} // namespace

QCoro::Task<void> ApiClient::getCredentials() {
  const std::optional<QString> stored = co_await Utils::getCredentials();
  // Everything below runs without suspending, so that the look at the current page and
  // the push that depends on it cannot interleave with another failing request's flow.
  Navigator* navigator = Navigator::instance();
  if (!navigator) {
    qCWarning(lcHttp) << "expired session, but no navigator to show the unlock page";
    co_return;
  }
  const QString decoded = stored ? Utils::base64DecodeString(*stored) : QString();
  if (decoded.isEmpty()) {
    navigator->replace(Route::userValidation());
    co_return;
  }
  if (!holdsPasscode(decoded)) {
    navigator->replace(Route::auth());
    co_return;
  }
  auto viewModel = InstanceRegistry::lookupOrCreate<UserValidationViewModel>(
      [this] { return std::make_shared<UserValidationViewModel>(repository()); });
  viewModel->setStoredCredentials(decoded);
  if (navigator->currentPath().contains(QLatin1String("user-validation")))
    co_return;
  navigator->push(Route::userValidation());
}
