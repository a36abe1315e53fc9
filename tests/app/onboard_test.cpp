/*
 * Drives the onboarding controller by hand with the reports a video player would make, and checks
 * when it gives way to the entry page. A recording navigator takes the moves and a fixed answer
 * stands for the machine's ability to decode, so neither a player nor real routes are needed.
 * Whatever the cause (the hand-over point, an error, the end, a stall or a film that cannot be
 * seen), the expected result is one replace with the entry route and nothing afterwards. The
 * controller's time limit is an hour where a stall must not interfere and 50 ms where the stall is
 * the subject.
 */
#include "platform/video.h"
#include "presentation/screens/onboard/onboard_controller.h"
#include "state/navigator.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {
using namespace std::chrono_literals;

// Counts the moves the onboarding page asks for.
class RecordingNavigator : public Navigator {
public:
  QString currentPath() const override { return QStringLiteral("/onboard-route"); }
  void push(const Route& route) override { pushes.append(route); }
  void replace(const Route& route) override { replaces.append(route); }
  void pop() override { ++pops; }
  void resetTo(const Route& route) override { resets.append(route); }
  // Returns only the recorded resets, which satisfies the interface without modelling a stack.
  // Pushes and replaces do not show up here.
  const QList<Route>& stack() const override { return resets; }
  QList<Route> pushes;
  QList<Route> resets;
  QList<Route> replaces;
  int pops = 0;
};

// Fixes the answer to whether the film can be decoded, so results do not depend on the codecs of
// the machine running the tests.
class FixedVideo : public Video {
public:
  explicit FixedVideo(bool can) : can_(can) {}
  bool canPlay() const override { return can_; }

private:
  bool can_;
};

class Onboarding : public ::testing::Test {
protected:
  // The list comparison checks number and target together: a second replace, or one to another
  // route, fails it just as a missing one does.
  bool handedOverOnce() const {
    return navigator.replaces == QList<Route>{Route::auth()} && navigator.pushes.isEmpty() &&
           navigator.resets.isEmpty();
  }

  // The controllers get raw pointers to these two members. Each controller is a local of a test
  // body, so it is gone before the fixture destroys them.
  RecordingNavigator navigator;
  FixedVideo playable{true};
};

struct ProgressCase {
  const char* name;
  qint64 durationMs;
  std::vector<qint64> positionsMs; // the player's progress reports, in order
  int handOverAt;                  // index of the report that hands over, -1 for none
};

class OnboardingProgress : public Onboarding, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(OnboardingProgress, HandsOverOnceAtTheLastWholeSecond) {
  const ProgressCase& c = GetParam();
  // With an hour as the limit, only the progress reports can cause the hand-over within the test.
  OnboardController controller(&playable, &navigator, 1h);
  controller.loaded();
  for (int i = 0; i < static_cast<int>(c.positionsMs.size()); ++i) {
    controller.progressed(c.positionsMs[i], c.durationMs);
    // The expectation stays true from the hand-over index on: done must never fall back, even if a
    // later report gives an earlier position.
    const bool expectDone = c.handOverAt >= 0 && i >= c.handOverAt;
    ASSERT_EQ(controller.done(), expectDone) << "after the report at " << c.positionsMs[i] << " ms";
  }
  // Checked for the -1 rows too, where not even one replace may have been asked for.
  EXPECT_EQ(navigator.replaces.size(), c.handOverAt >= 0 ? 1 : 0);
  if (c.handOverAt >= 0) {
    EXPECT_TRUE(handedOverOnce());
  }
}

// The rows fit a comparison in whole seconds: the position's second must equal the duration's
// second less one. For 12400 ms that is 12 - 1 = 11, so 10999 (second 10) is too early, 11000 and
// 11700 match, and 12000 (second 12) is already past. For 11999 ms it is 11 - 1 = 10, so 10000
// matches. A film of 1000 ms gives 0 and matches at its start, while 800 ms or an unknown duration
// of 0 gives -1, which no position reaches.
INSTANTIATE_TEST_SUITE_P(
    Table, OnboardingProgress,
    ::testing::Values(ProgressCase{"TwelvePointFourAtElevenNotTenPointNine", 12400, {0, 5000, 10900, 10999, 11000}, 4},
                      ProgressCase{"ReportsAfterTheHandOverChangeNothing", 12400, {11000, 11500, 11000, 12400}, 0},
                      ProgressCase{"LaterReportInTheLastSecondHandsOver", 12400, {10900, 11700}, 1},
                      ProgressCase{"ExactlyTwelveAtEleven", 12000, {10999, 11000}, 1},
                      ProgressCase{"JustUnderTwelveAtTen", 11999, {9999, 10000}, 1},
                      ProgressCase{"PastTheLastSecondNever", 12400, {10900, 12000, 12400}, -1},
                      ProgressCase{"OneSecondFilmAtItsStart", 1000, {0}, 0},
                      ProgressCase{"FilmShorterThanOneSecondNever", 800, {0, 200, 400, 799, 800}, -1},
                      ProgressCase{"UnknownDurationNever", 0, {0, 0, 500}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Onboarding, PlaysTheBundledFilmFromAFileThatGoesWithThePage) {
  // Declared outside the block, because the path is needed once the controller that provided the
  // file has been destroyed.
  QString path;
  {
    OnboardController controller(&playable, &navigator, 1h);
    ASSERT_TRUE(controller.film().isLocalFile());
    path = controller.film().toLocalFile();
    // Declared after the controller, so both files are closed before it is destroyed. On Windows a
    // file still open here could not be removed.
    QFile copy(path), bundled(QStringLiteral(":/assets/videos/onboard-intro.mp4"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly) && bundled.open(QIODevice::ReadOnly));
    // Rules out an empty resource, with which the comparison of contents below would prove
    // nothing.
    EXPECT_GT(bundled.size(), 0);
    EXPECT_EQ(copy.readAll(), bundled.readAll());
  }
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(Onboarding, PlaysOnceLoadedAndPausesAtTheHandOver) {
  OnboardController controller(&playable, &navigator, 1h);
  QSignalSpy playing(&controller, &OnboardController::playingChanged);
  EXPECT_FALSE(controller.playing());

  controller.loaded();
  EXPECT_TRUE(controller.playing());
  controller.progressed(11000, 12400);
  EXPECT_FALSE(controller.playing());
  EXPECT_TRUE(controller.done());
  // One change when loading starts the playback and one when the hand-over stops it. More would
  // mean that the property flickered.
  EXPECT_EQ(playing.count(), 2);
}

// Each way the film can fail to reach its hand-over point ends at the entry page at once.
struct FailureCase {
  const char* name;
  // A plain function pointer is enough, since the lambdas in the table capture nothing and work
  // only on the controller they are given.
  void (*report)(OnboardController&);
};

class OnboardingFailure : public Onboarding, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(OnboardingFailure, HandsOverAtOnce) {
  OnboardController controller(&playable, &navigator, 1h);
  GetParam().report(controller);
  EXPECT_TRUE(controller.done());
  EXPECT_FALSE(controller.playing());
  EXPECT_TRUE(handedOverOnce());

  // All three kinds of report follow, including a position that would itself be the hand-over
  // point, as 11000 of 12400 ms is.
  controller.failed(QStringLiteral("a second error")); // later reports change nothing
  controller.ended();
  controller.progressed(11000, 12400);
  EXPECT_TRUE(handedOverOnce());
}

INSTANTIATE_TEST_SUITE_P(Table, OnboardingFailure,
                         ::testing::Values(FailureCase{"PlayerErrorBeforeLoading",
                                                       [](OnboardController& c) { c.failed("resource error"); }},
                                           FailureCase{"DecodingErrorWhilePlaying",
                                                       [](OnboardController& c) {
                                                         c.loaded();
                                                         c.progressed(2000, 12400);
                                                         c.failed("format error");
                                                       }},
                                           FailureCase{"EndReachedWithoutTheHandOverPoint",
                                                       [](OnboardController& c) {
                                                         c.loaded();
                                                         // Second 10 is one short of the hand-over point in
                                                         // second 11, so the end report has to do the work.
                                                         c.progressed(10900, 12400);
                                                         c.ended();
                                                       }},
                                           FailureCase{"ShortFilmEnds",
                                                       [](OnboardController& c) {
                                                         c.loaded();
                                                         // A film under one second has no hand-over point.
                                                         // Even a report at its full length leaves the page
                                                         // up until the end is reported.
                                                         c.progressed(800, 800);
                                                         c.ended();
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A film that could not be seen: the machine cannot decode it, or the window draws no video.
struct UnseenCase {
  const char* name;
  bool decodes;
  bool drawn;
};

class OnboardingUnseen : public Onboarding, public ::testing::WithParamInterface<UnseenCase> {};

TEST_P(OnboardingUnseen, HandsOverOnceThePageIsUp) {
  FixedVideo video(GetParam().decodes);
  OnboardController controller(&video, &navigator, 1h);
  controller.setFilmDrawn(GetParam().drawn);
  // Neither the constructor nor setFilmDrawn may navigate directly. The hand-over has to come from
  // a later turn of the event loop, which the wait below runs.
  EXPECT_TRUE(navigator.replaces.isEmpty()); // not while the page is being put up
  EXPECT_TRUE(QTest::qWaitFor([&] { return controller.done(); }, 5000));
  EXPECT_TRUE(handedOverOnce());
  controller.setFilmDrawn(true);
  controller.setFilmDrawn(false); // nothing more once handed over
  // Runs whatever the two changes may have queued, so that a delayed second replace would be seen
  // by the check.
  QCoreApplication::processEvents();
  EXPECT_TRUE(handedOverOnce());
}

INSTANTIATE_TEST_SUITE_P(Table, OnboardingUnseen,
                         ::testing::Values(UnseenCase{"MachineCannotDecodeTheFilm", false, true},
                                           UnseenCase{"WindowDrawsNoVideo", true, false},
                                           UnseenCase{"Neither", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Onboarding, FilmThatNeverStartsHandsOver) {
  OnboardController controller(&playable, &navigator, 50ms);
  controller.progressed(0, 0); // a report that shows no progress keeps nothing alive
  // The 5000 ms are only an upper bound for slow machines. The wait ends as soon as the 50 ms
  // limit has taken effect.
  EXPECT_TRUE(QTest::qWaitFor([&] { return controller.done(); }, 5000));
  EXPECT_TRUE(handedOverOnce());
}

TEST_F(Onboarding, FilmThatStopsMovingHandsOver) {
  OnboardController controller(&playable, &navigator, 50ms);
  controller.loaded();
  // Second 3 is far from the hand-over point, so only the silence after this report can end the
  // page.
  controller.progressed(3000, 12400);
  EXPECT_TRUE(QTest::qWaitFor([&] { return controller.done(); }, 5000));
  EXPECT_TRUE(handedOverOnce());
}

TEST_F(Onboarding, CoveredPageWaitsAndHandsOverWhenShownAgain) {
  OnboardController controller(&playable, &navigator, 1h);
  controller.loaded();
  controller.setCovered(true); // the no-internet page lies over the film
  EXPECT_FALSE(controller.playing());

  controller.failed(QStringLiteral("resource error"));
  // Done and the navigation are separate steps: the failure settles the outcome at once, while the
  // replace is held until the page is uncovered.
  EXPECT_TRUE(controller.done());
  EXPECT_TRUE(navigator.replaces.isEmpty()); // replacing now would remove the no-internet page

  controller.setCovered(false);
  EXPECT_TRUE(handedOverOnce());
  EXPECT_FALSE(controller.playing());
}

TEST_F(Onboarding, CoveredFilmResumesWhenShownAgain) {
  OnboardController controller(&playable, &navigator, 1h);
  controller.loaded();
  controller.setCovered(true);
  // Covering only pauses the film. With no failure in between, uncovering has no hand-over to
  // catch up on and playback goes on.
  controller.setCovered(false);
  EXPECT_TRUE(controller.playing());
  EXPECT_FALSE(controller.done());
}
} // namespace
