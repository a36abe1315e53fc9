/*
 * Runs the client's update notice against a development server whose release feed each test
 * rewrites, with a clock the test moves by hand. The server tests publish a version, build a
 * notice on a feed URL, run its look-up to the end and compare what the notice shows, stores and
 * logs. Notices built in one test share the fixture's in-memory preferences, so a second notice
 * behaves like the program started again. The last tests need no server: they hand literal feed
 * texts to the reader and check which it accepts.
 */
#include "client_backend.h"
#include "data/releases/release_feed.h"
#include "platform/package_info.h"
#include "platform/platform_services.h"
#include "state/update_notice.h"
#include "support/memory_preferences.h"
#include "support/recording_url_opener.h"

#include <QSignalSpy>
#include <algorithm>
#include <QTcpServer>
#include <QTest>

namespace {

// Pins the running version, so the published versions in the tests are newer or older than it
// whatever the real build is called.
class RunningVersion : public PackageInfo {
public:
  QString appName() const override { return QStringLiteral("Velorapay"); }
  QString version() const override { return QStringLiteral("1.4.0"); }
};

// Qt's message handler is a plain function pointer that cannot capture the fixture, so the
// collected lines live in a static. They outlast a test, which is why SetUp clears them.
QStringList& updateLog() {
  static QStringList lines;
  return lines;
}

// Keeps the lines of the update category. While this handler is installed, messages of other
// categories are dropped, not passed on to the previous handler.
void keepUpdateLines(QtMsgType, const QMessageLogContext& context, const QString& message) {
  if (context.category && qstrcmp(context.category, "velorapay.update") == 0)
    updateLog().append(message);
}

// The client's update notice reading the development backend's release feed, on a clock the
// test moves; the running program is version 1.4.0.
class UpdateFeed : public ::testing::Test {
protected:
  void SetUp() override {
    devtest::pointClientAt(backend);
    // The lambda reads the field at each call, so a test that changes now moves the client's clock
    // at once. It holds the fixture's address, so TearDown must replace it before the fixture is
    // gone.
    Utils::setClock([this] { return now; });
    PlatformServices& services = PlatformServices::instance();
    services.clear();
    services.registerService(PlatformServices::Preferences, &preferences);
    services.registerService(PlatformServices::PackageInfo, &running);
    services.registerService(PlatformServices::UrlOpener, &browser);
    updateLog().clear();
    previous_ = qInstallMessageHandler(keepUpdateLines);
  }
  void TearDown() override {
    // The handler, the services and the clock are process-wide, and the last two point into this
    // fixture. Leaving them in place would let later code reach destroyed members.
    qInstallMessageHandler(previous_);
    PlatformServices::instance().clear();
    Utils::setClock({});
  }

  // A reply without a status reads as 0 and fails here, so a refused publish is reported at its
  // cause and not just as a wrong version later.
  void publish(const std::string& version) {
    EXPECT_EQ(backend.control("release", {{"version", version}}).value("status", 0), 1);
  }
  QUrl feed() const { return QUrl(QString::fromStdString(backend->baseUrl() + "/releases.json")); }
  // Runs the event loop until the coroutine ends, for at most 30 seconds. The assertion returns
  // from this helper alone: after a timeout the calling test goes on with its own expectations.
  static void check(UpdateNotice& notice) {
    QCoro::Task<void> lookUp = notice.check();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lookUp.isReady(); }, 30000));
  }

  devtest::Server backend{devtest::clientBackendOptions()};
  // Shared by the notices of one test; what one look-up or dismissal stores, the next notice
  // finds.
  MemoryPreferences preferences;
  RunningVersion running;
  RecordingUrlOpener browser;
  QDateTime now{QDate(2024, 3, 5), QTime(10, 20), Qt::UTC};
  QtMessageHandler previous_ = nullptr;
};

struct PublishedCase {
  const char* published;
  bool shown;
};

class UpdateFeedVersions : public UpdateFeed, public ::testing::WithParamInterface<PublishedCase> {};

// Versions are compared as numbers, part by part.
TEST_P(UpdateFeedVersions, OnlyANewerVersionIsAnnounced) {
  publish(GetParam().published);
  UpdateNotice notice(feed());
  check(notice);
  EXPECT_EQ(notice.shown(), GetParam().shown);
  // A notice that is not shown gives an empty version, not the older one it read.
  EXPECT_EQ(notice.version(), GetParam().shown ? QString::fromLatin1(GetParam().published) : QString());
  // An older or equal version is a normal answer, so it leaves no line in the log.
  EXPECT_TRUE(updateLog().isEmpty()) << updateLog().join('\n').toStdString();
}

// "1.10" is newer than 1.4.0 because 10 is greater than 4, although as text it sorts first. "2"
// wins on its first part, and "1.4" equals 1.4.0 because a missing part counts as zero.
INSTANTIATE_TEST_SUITE_P(Published, UpdateFeedVersions,
                         ::testing::Values(PublishedCase{"1.5.0", true}, PublishedCase{"1.10", true},
                                           PublishedCase{"2", true}, PublishedCase{"1.4.0", false},
                                           PublishedCase{"1.4", false}, PublishedCase{"1.3.9", false},
                                           PublishedCase{"0.0.0", false}));

TEST_F(UpdateFeed, TheNoticeNamesTheVersionAndOpensItsReleaseNotes) {
  publish("1.5.0");
  UpdateNotice notice(feed());
  QSignalSpy changed(&notice, &UpdateNotice::changed);
  check(notice);
  EXPECT_GE(changed.count(), 1);
  EXPECT_EQ(notice.message(), "Velorapay 1.5.0 is available.");
  notice.openReleaseNotes();
  // Stops the test when nothing was opened, because first() must not be called on an empty list.
  ASSERT_EQ(browser.opened.size(), 1);
  EXPECT_EQ(browser.opened.first(), QUrl(QString::fromStdString(backend->baseUrl() + "/releases/1.5.0")));
}

// A feed the client cannot use leaves everything as it was, with one line in the log.
TEST_F(UpdateFeed, AMalformedOrUnreachableFeedIsIgnoredAndLoggedOnce) {
  // This good look-up stores 1.5.0 in the shared preferences; the failing look-ups below are
  // measured against it.
  publish("1.5.0");
  UpdateNotice first(feed());
  check(first);
  ASSERT_TRUE(first.shown());

  // Listening makes the system pick a free port, and closing leaves nobody on it. The port has to
  // be read before close(), since serverPort() returns 0 once the server has stopped listening.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const QUrl nowhere(QStringLiteral("http://127.0.0.1:%1/releases.json").arg(closed.serverPort()));
  closed.close();
  struct Case {
    const char* what;
    QUrl feed;
    std::string published;
  };
  // In the last two cases the server offers 1.6.0, so a client that somehow reached the good feed
  // would show 1.6.0 and fail the check for 1.5.0.
  for (const Case& c : {Case{"unreadable version", feed(), "version two"}, Case{"nothing listening", nowhere, "1.6.0"},
                        Case{"no such page", feed().resolved(QUrl("/no-feed.json")), "1.6.0"}}) {
    SCOPED_TRACE(c.what);
    publish(c.published);
    // A look-up is due once a day, so without this step the case would never ask its feed and
    // would log nothing.
    now = now.addDays(1);
    updateLog().clear();
    UpdateNotice notice(c.feed);
    check(notice);
    EXPECT_EQ(updateLog().size(), 1) << updateLog().join('\n').toStdString();
    // What the last readable feed named still holds.
    EXPECT_TRUE(notice.shown());
    EXPECT_EQ(notice.version(), "1.5.0");
    // A failed look-up counts as the day's look-up too: its time is stored, so a broken feed is
    // not asked again at every start.
    EXPECT_EQ(preferences.values.value(UpdateNotice::CheckedAtKey), now.toString(Qt::ISODateWithMs));
  }
}

TEST_F(UpdateFeed, TheFeedIsAskedAtMostOnceADay) {
  publish("1.5.0");
  UpdateNotice notice(feed());
  check(notice);
  ASSERT_EQ(notice.version(), "1.5.0");

  publish("1.6.0");
  // From 10:20 on 5 March to 10:19 on 6 March, one minute short of a full day.
  now = now.addSecs(23 * 3600 + 59 * 60);
  check(notice);
  EXPECT_EQ(notice.version(), "1.5.0");
  // A start later the same day shows what the morning's look-up found, without asking.
  UpdateNotice restarted(feed());
  // Read before any check: the constructor already takes the stored version from the preferences.
  EXPECT_EQ(restarted.version(), "1.5.0");
  check(restarted);
  EXPECT_EQ(restarted.version(), "1.5.0");

  // The minute that completes 24 hours since the first look-up. It also shows that the skipped
  // checks did not store a new time, which would have put this one off.
  now = now.addSecs(60);
  check(notice);
  EXPECT_EQ(notice.version(), "1.6.0");
}

// Put back by a day, the clock does not hold the next look-up off.
TEST_F(UpdateFeed, ALastLookUpInTheFutureDoesNotHoldTheNextOne) {
  // The time since this look-up is minus 24 hours, which a bare "less than a day ago" test would
  // take as too recent.
  preferences.setValue(UpdateNotice::CheckedAtKey, now.addDays(1).toString(Qt::ISODateWithMs));
  publish("1.5.0");
  UpdateNotice notice(feed());
  check(notice);
  EXPECT_EQ(notice.version(), "1.5.0");
}

TEST_F(UpdateFeed, ADismissedVersionStaysAwayUntilANewerOneIsPublished) {
  publish("1.5.0");
  UpdateNotice notice(feed());
  check(notice);
  notice.dismiss();
  EXPECT_FALSE(notice.shown());
  // A new notice on the same preferences stays hidden as well, so the dismissal is stored and not
  // just held in the object.
  EXPECT_FALSE(UpdateNotice(feed()).shown());

  now = now.addDays(1);
  check(notice);
  EXPECT_FALSE(notice.shown());

  publish("1.5.1");
  // The clock must move again, or the feed would not be asked and 1.5.1 would stay unseen.
  now = now.addDays(1);
  check(notice);
  EXPECT_EQ(notice.version(), "1.5.1");
}

TEST_F(UpdateFeed, WithoutAFeedNothingIsLookedUp) {
  publish("1.5.0");
  UpdateNotice notice{QUrl()};
  check(notice);
  EXPECT_FALSE(notice.shown());
  // With an empty URL the check leaves no trace in the preference store, not even a look-up time.
  EXPECT_TRUE(preferences.log.isEmpty());
}

struct FeedTextCase {
  const char* what;
  const char* text;
  bool readable;
};

class FeedText : public ::testing::TestWithParam<FeedTextCase> {};

TEST_P(FeedText, IsReadOnlyWithADottedVersionAndAnHttpsNotesPage) {
  // The result holds either a release or something else; the test looks at which of the two it is,
  // not at the reason for a refusal.
  const FeedReading reading = readReleaseFeed(QByteArray(GetParam().text));
  EXPECT_EQ(std::holds_alternative<PublishedRelease>(reading), GetParam().readable);
}

// Plain http is accepted for a loopback address, as the development server uses it, and refused
// for another host. The number 2 is refused although the string "2" is a version. The script case
// needs its own raw string delimiter, because its text contains a closing parenthesis followed by
// a quote.
INSTANTIATE_TEST_SUITE_P(
    Texts, FeedText,
    ::testing::Values(
        FeedTextCase{"complete", R"({"version": "1.5.0", "notes": "https://velorapay.com/releases/1.5.0"})", true},
        FeedTextCase{"loopback notes", R"({"version": "1.5", "notes": "http://127.0.0.1:8443/releases/1.5"})", true},
        FeedTextCase{"not JSON", "<html>", false}, FeedTextCase{"a list", R"(["1.5.0"])", false},
        FeedTextCase{"no version", R"({"notes": "https://velorapay.com/"})", false},
        FeedTextCase{"a number", R"({"version": 2, "notes": "https://velorapay.com/"})", false},
        FeedTextCase{"a suffix", R"({"version": "1.5.0-beta", "notes": "https://velorapay.com/"})", false},
        FeedTextCase{"a prefix", R"({"version": "v1.5.0", "notes": "https://velorapay.com/"})", false},
        FeedTextCase{"no notes", R"({"version": "1.5.0"})", false},
        FeedTextCase{"plain http notes", R"({"version": "1.5.0", "notes": "http://velorapay.com/"})", false},
        FeedTextCase{"a script", R"j({"version": "1.5.0", "notes": "javascript:alert(1)"})j", false},
        FeedTextCase{"a file", R"({"version": "1.5.0", "notes": "file:///etc/passwd"})", false}),
    [](const ::testing::TestParamInfo<FeedTextCase>& info) {
      // A gtest parameter name may not hold spaces: "no notes" becomes "no_notes". Other
      // punctuation is not replaced, so keep it out of the case names.
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

} // namespace
