/*
 * Checks the secure store against a running Secret Service, and its fallback to memory when none
 * can be reached. The fixture's tests run only inside the private test session and are skipped
 * elsewhere. Each store remembers what it has read or written, so the tests build a second store
 * whenever the answer must come from the keychain itself. The last test starts this program again
 * as a child process with a dead bus address and searches what the child leaves behind.
 */
#include "services/keychain_secure_store.h"
#include "support/session_folders.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace {
// A fresh UUID keeps entries of other tests and earlier runs out of the way, so a key is certain
// to be missing at first.
QString uniqueKey() {
  return QStringLiteral("test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Counts the keychain's warnings while it lives, and passes every message on.
class KeychainWarnings {
public:
  // Qt's message handler is a plain function without a context pointer, so the object is reached
  // through a static. Only one may live at a time: a second would store this class's own handler
  // as the previous one, and the handler would then call itself without end.
  KeychainWarnings() {
    active_ = this;
    previous_ = qInstallMessageHandler(&KeychainWarnings::handle);
  }
  ~KeychainWarnings() {
    qInstallMessageHandler(previous_);
    active_ = nullptr;
  }
  QStringList lines;

private:
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (active_ && QLatin1String(context.category) == QLatin1String("velorapay.keychain"))
      active_->lines.append(message);
    if (previous_)
      previous_(type, context, message);
  }
  static inline KeychainWarnings* active_ = nullptr;
  static inline QtMessageHandler previous_ = nullptr;
};

// Set in the child process that runs without any reachable Secret Service.
constexpr const char* UnreachableChild = "VELORAPAY_TEST_KEYCHAIN_UNREACHABLE";
// A distinctive text, so that finding it in output or files can only mean the stored value got
// there.
constexpr const char* ChildSecret = "child-secret-5f1d2a";
} // namespace

class KeychainSecureStoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so nothing touches a keychain outside the
    // session.
    if (!insideTestSession())
      GTEST_SKIP() << "needs the private keychain of tools/test-session.sh";
  }
  KeychainWarnings warnings;
};

TEST_F(KeychainSecureStoreTest, KeepsWhatItWritesInTheKeychain) {
  const QString key = uniqueKey();
  KeychainSecureStore writer;
  QCoro::waitFor(writer.write(key, QStringLiteral("first value")));
  EXPECT_EQ(QCoro::waitFor(writer.read(key)), QStringLiteral("first value"));

  // The letters outside ASCII check that the text survives its encoding on the way in and out.
  QCoro::waitFor(writer.write(key, QStringLiteral("second value ü€")));
  KeychainSecureStore freshReader; // nothing in its memory: the answer comes from the keychain
  EXPECT_EQ(QCoro::waitFor(freshReader.read(key)), QStringLiteral("second value ü€"));

  // An empty value is still an entry: it reads back as an empty string, not as the nullopt of a
  // missing key.
  QCoro::waitFor(writer.write(key, QString()));
  EXPECT_EQ(QCoro::waitFor(KeychainSecureStore().read(key)), QString(""));
  EXPECT_TRUE(warnings.lines.isEmpty()) << warnings.lines.join('\n').toStdString();
}

// What a store read or wrote once it answers from memory: a change another store makes in
// the keychain stays unseen by it, and is seen by a store that had not read the entry yet.
TEST_F(KeychainSecureStoreTest, AnEntryIsReadFromTheKeychainOnce) {
  const QString key = uniqueKey();
  KeychainSecureStore reader;
  KeychainSecureStore other;
  // This read finds nothing, and that answer is remembered too, so the other store's write stays
  // unseen in the three reads below.
  EXPECT_EQ(QCoro::waitFor(reader.read(key)), std::nullopt);
  QCoro::waitFor(other.write(key, QStringLiteral("written elsewhere")));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(QCoro::waitFor(reader.read(key)), std::nullopt) << "read " << i;

  // The store's own write replaces the remembered absence. The later "theirs" wins in the
  // keychain, but this store goes on answering "mine".
  QCoro::waitFor(reader.write(key, QStringLiteral("mine")));
  QCoro::waitFor(other.write(key, QStringLiteral("theirs")));
  EXPECT_EQ(QCoro::waitFor(reader.read(key)), QStringLiteral("mine"));
  EXPECT_EQ(QCoro::waitFor(KeychainSecureStore().read(key)), QStringLiteral("theirs"));
}

TEST_F(KeychainSecureStoreTest, AMissingEntryReadsAsNothing) {
  KeychainSecureStore store;
  EXPECT_EQ(QCoro::waitFor(store.read(uniqueKey())), std::nullopt);
  // A missing entry is an ordinary answer and must not be logged as a keychain failure.
  EXPECT_TRUE(warnings.lines.isEmpty()) << warnings.lines.join('\n').toStdString();
}

TEST_F(KeychainSecureStoreTest, WritesInOrderTheLastOneWins) {
  const QString key = uniqueKey();
  KeychainSecureStore store;
  // All three operations are started before any is awaited, so the store itself has to keep their
  // order. The read, asked last, must see the second write.
  auto first = store.write(key, QStringLiteral("one"));
  auto second = store.write(key, QStringLiteral("two"));
  auto read = store.read(key);
  QCoro::waitFor(first);
  QCoro::waitFor(second);
  EXPECT_EQ(QCoro::waitFor(read), QStringLiteral("two"));
}

// Runs this same test in a child process whose session bus address leads nowhere and whose
// home and XDG folders are empty, then looks at what the child left behind.
TEST(KeychainSecureStoreUnreachable, KeepsValuesInMemoryOnlyAndSaysSoOnce) {
  // The child takes this branch and returns at its end; without the return it would start a child
  // of its own, and so on.
  if (qEnvironmentVariableIsSet(UnreachableChild)) {
    KeychainWarnings warnings;
    KeychainSecureStore store;
    const QString key = uniqueKey();
    EXPECT_EQ(QCoro::waitFor(store.read(key)), std::nullopt);
    QCoro::waitFor(store.write(key, QString::fromLatin1(ChildSecret)));
    // A second key shows that the single warning is for the whole store, not one per entry: five
    // operations, one line.
    QCoro::waitFor(store.write(QStringLiteral("other"), QString::fromLatin1(ChildSecret)));
    EXPECT_EQ(QCoro::waitFor(store.read(key)), QString::fromLatin1(ChildSecret));
    EXPECT_EQ(QCoro::waitFor(store.read(uniqueKey())), std::nullopt);
    EXPECT_EQ(warnings.lines.size(), 1) << warnings.lines.join('\n').toStdString();
    return;
  }

  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(UnreachableChild, "1");
  // Nothing creates this socket path in the new folder, so connecting to the bus fails.
  environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + scratch.filePath("no-bus-here"));
  // With home and XDG folders inside the scratch folder, searching that one folder covers the
  // files the child writes under them.
  for (const char* folder : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
    const QString path = scratch.filePath(QString::fromLatin1(folder));
    ASSERT_TRUE(QDir().mkpath(path));
    environment.insert(folder, path);
  }
  QProcess child;
  child.setProcessEnvironment(environment);
  // The filter limits the child to this test, so the other tests do not run without their
  // keychain.
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=KeychainSecureStoreUnreachable.*")});
  ASSERT_TRUE(child.waitForFinished(60000));
  const QString output = QString::fromUtf8(child.readAllStandardOutput() + child.readAllStandardError());
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  // A failed expectation in the child makes its exit code non-zero, which brings the child's
  // checks into this result.
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains("kept in memory")) << output.toStdString();
  EXPECT_FALSE(output.contains(ChildSecret)) << output.toStdString();
  EXPECT_EQ(filesContaining(scratch.path(), ChildSecret), QStringList());
}
