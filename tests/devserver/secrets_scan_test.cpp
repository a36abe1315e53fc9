// After a whole session through the real pages, with the real keychain, the real preference
// file and every log category of the client at its most detailed, no secret of the account is
// left in a file under the test's home and XDG folders or in the log: not the password, not
// either passcode, not the session cookie and not the Base64 credentials record.

#include "access_pages_fixture.h"
#include "services/keychain_secure_store.h"
#include "services/settings_preferences.h"

#include <QCoroTask>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace {

// May begin with 0, so the count of digits is exact. Values made anew for each run can't be found
// in files left by an earlier one.
QString randomDigits(int count) {
  QString digits;
  for (int i = 0; i < count; ++i)
    digits += QChar(u'0' + QRandomGenerator::global()->bounded(10));
  return digits;
}

// Collects the client's log in memory and searches it, together with the files on disk, for the
// values a test hands over. The real stores are switched in by the test itself, so accounts it
// needs beforehand can be made with the fixture's own.
class SecretsScan : public pagetest::AccessPages {
protected:
  void SetUp() override {
    AccessPages::SetUp();
    if (!qEnvironmentVariableIsSet("VELORAPAY_TEST_SESSION"))
      GTEST_SKIP() << "needs the private keychain of tools/test-session.sh";
    // The log is static and outlives a test, so it is emptied here.
    log.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("velorapay.*.debug=true"));
    // Takes the place of Qt's handler for the whole test. It captures nothing, because Qt accepts
    // only a plain function pointer.
    previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
      log.append(QString::fromLatin1(context.category) + ": " + message);
    });
  }
  void TearDown() override {
    // Also runs when SetUp has skipped the test. previous_ is then null, which gives Qt its
    // default handler.
    qInstallMessageHandler(previous_);
    QLoggingCategory::setFilterRules(QString());
    AccessPages::TearDown();
  }
  // From here on the client keeps its secrets and preferences where the program does.
  void useTheRealStores() {
    PlatformServices::instance().registerService(PlatformServices::SecureStore, &keychain);
    PlatformServices::instance().registerService(PlatformServices::Preferences, &preferenceFile);
  }
  // Reads the keychain directly and gives an empty string for a missing key, so callers check that
  // a value was really there before searching for it.
  QString stored(const char* key) { return QCoro::waitFor(keychain.read(QString::fromLatin1(key))).value_or(""); }

  // Where each secret was found: the files under these folders, then the log.
  QStringList foundIn(const QStringList& secrets) const {
    QStringList places;
    QStringList folders{QDir::homePath()};
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
      folders << qEnvironmentVariable(variable);
    // Two variables may name the same folder. A folder inside another is still read twice, which
    // only repeats a finding.
    folders.removeDuplicates();
    int files = 0;
    for (const QString& folder : folders) {
      // Hidden files are included because settings and keychains usually live in dot folders.
      QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
      while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
          continue;
        ++files;
        const QByteArray content = file.readAll();
        // Looks for the text as UTF-8 and as the UTF-16 that a QString holds in memory, two bytes
        // for each unit, since a file may contain either.
        for (const QString& secret : secrets)
          if (content.contains(secret.toUtf8()) || content.contains(QByteArray(
                                                         reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2)))
            places << file.fileName() + " holds " + secret;
      }
    }
    // A scan that read no file would find nothing and pass, so at least one must have been opened.
    EXPECT_GT(files, 0) << "the scan read the stores' files";
    for (const QString& line : log)
      for (const QString& secret : secrets)
        if (line.contains(secret))
          places << "the log holds " + secret + ": " + line;
    return places;
  }

  // Static so that the message handler, which has no access to the fixture, can append to it.
  static inline QStringList log;
  KeychainSecureStore keychain;
  SettingsPreferences preferenceFile;

private:
  QtMessageHandler previous_ = nullptr;
};

TEST_F(SecretsScan, NoSecretIsLeftOnDiskOrInTheLogAfterAWholeSession) {
  createAccount("bob@example.com", true, "bobby"); // someone to send to
  useTheRealStores();
  const QString email = "scan" + randomDigits(6) + "@example.com";
  const QString password = "Vp#" + randomDigits(8) + "xQ";
  // The two passcodes begin with 7 and 3, so they always differ and a finding names the right one.
  const QString passcode = "7" + randomDigits(5);
  const QString newPasscode = "3" + randomDigits(5);

  startAtEntryPage();
  signUpOnThePages(email, "scanner" + randomDigits(4), password, passcode);
  const QString cookie = stored("cookie");
  // Kept now because the passcode change replaces the stored record. Both versions are searched
  // for at the end.
  const QString firstRecord = stored("credentials");
  ASSERT_FALSE(cookie.isEmpty());
  ASSERT_FALSE(firstRecord.isEmpty());

  // Starting again takes the session through the unlock page, where the passcode is typed and
  // handled once more.
  restart("userValidationPage");
  typeDigits("unlockPasscode", passcode);
  waitForRoute("/dashboard-route");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("currencyRow:BTC") && !item("userValidationPage"); }, 20000));

  fillSend("BTC", true, "bobby", "0.001");
  continueToSummary();
  click("summaryConfirm");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("sendResult"); }, 10000));
  click("resultDone");

  click("menuEntry:Settings");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("changePasscodeCard"); }, 10000));
  revealInSettings("changePasscodeCard");
  click("changePasscodeCard");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("passcodeCheck"); }, 5000));
  typeDigits("passcodeCheckCells", passcode);
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("newPasscode") && !item("passcodeCheck"); }, 5000));
  typeDigits("newPasscodeCells", newPasscode);
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("confirmNewPasscode") && !item("newPasscode"); }, 5000));
  typeDigits("confirmNewPasscodeCells", newPasscode);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !item("confirmNewPasscode"); }, 10000));
  // The keychain is written asynchronously, so the page can close before the new record is there.
  // Reading too early would give the first record again.
  ASSERT_TRUE(QTest::qWaitFor([&] { return stored("credentials") != firstRecord; }, 5000));
  const QString secondRecord = stored("credentials");

  revealInSettings("logOut");
  click("logOut");
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("authPage"); }, 20000));
  // Writes pending preferences to the file, so the scan sees them.
  preferenceFile.sync();
  QTest::qWait(200); // the keychain's last writes

  // An empty log would make the search through it meaningless.
  EXPECT_FALSE(log.isEmpty()) << "the client logged the session";
  const QStringList places = foundIn({password, passcode, newPasscode, cookie, firstRecord, secondRecord});
  EXPECT_TRUE(places.isEmpty()) << places.join('\n').toStdString();
}

} // namespace
