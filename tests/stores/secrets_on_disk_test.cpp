/*
 * Sends a passcode, cookies and credentials through Utils with the real preference store and
 * keychain, then searches the session's folders for them. A cookie is first planted in clear in
 * the preference file, so the move out of it is tested as well. The test runs only inside the
 * private session, because it writes to real stores.
 */
#include "data/models/credentials_record.h"
#include "platform/platform_services.h"
#include "services/keychain_secure_store.h"
#include "services/settings_preferences.h"
#include "support/session_folders.h"
#include "utilities/utils.h"

#include <QFile>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// With the real preference store and keychain, the secrets that pass through Utils must not
// reach any file of the session's home and XDG folders, not even the clear copies an
// earlier installation left in the preference store.
TEST(SecretsOnDisk, NoFileHoldsThePasscodeTheCookieOrTheCredentials) {
  if (!insideTestSession())
    GTEST_SKIP() << "needs the private keychain and folders of tools/test-session.sh";

  const QString passcode = QStringLiteral("482913");
  const QString cookie = QStringLiteral("s3ss10n-c00kie-7f3e9b21");
  const QString legacyCookie = QStringLiteral("legacy-c00kie-a81c44d0");
  const QString credentials = CredentialsRecord::forPasscode(passcode, QStringLiteral("centralized")).toStoredForm();
  // The JSON form is searched for as well as the stored form, so credentials written before
  // encoding would be noticed.
  const QString credentialsJson =
      QString::fromStdString(CredentialsRecord::forPasscode(passcode, QStringLiteral("centralized")).toJson().dump());

  {
    // The block ends this preference object before the next one opens the same store. Finding the
    // planted cookie also proves that the search can find a secret, which gives the empty results
    // below their meaning.
    SettingsPreferences preferences;
    preferences.setValue(QStringLiteral("cookie"), legacyCookie);
    preferences.sync();
    ASSERT_FALSE(filesContaining(qEnvironmentVariable("XDG_CONFIG_HOME"), legacyCookie.toUtf8()).isEmpty())
        << "the clear copy should be on disk before the move";
  }

  SettingsPreferences preferences;
  KeychainSecureStore secureStore;
  PlatformServices::instance().registerService(PlatformServices::Preferences, &preferences);
  PlatformServices::instance().registerService(PlatformServices::SecureStore, &secureStore);

  // The old cookie must still be readable through Utils, although its clear copy has to be gone by
  // the final search.
  EXPECT_EQ(QCoro::waitFor(Utils::getCookie()), legacyCookie);
  Utils::setCredentials(credentials);
  Utils::setCookie(cookie);
  Utils::setBiometricType();
  Utils::setFcmToken(QStringLiteral("push-token"));
  EXPECT_EQ(QCoro::waitFor(Utils::getCredentials()), credentials);
  EXPECT_EQ(QCoro::waitFor(Utils::getCookie()), cookie);
  // Pending preference writes reach the disk before the search; otherwise a clear copy still in
  // memory would be missed.
  preferences.sync();
  // The registered services are locals of this test, so the registry lets go of them before they
  // are destroyed.
  PlatformServices::instance().clear();

  // Guards against an empty search: the preference file must exist and lie inside a session
  // folder.
  ASSERT_TRUE(QFile::exists(preferences.fileName()));
  ASSERT_TRUE(preferences.fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
  for (const QString& folder : sessionFolders()) {
    for (const QString& secret : {passcode, cookie, legacyCookie, credentials, credentialsJson})
      EXPECT_EQ(filesContaining(folder, secret.toUtf8()), QStringList()) << secret.toStdString();
  }
}
