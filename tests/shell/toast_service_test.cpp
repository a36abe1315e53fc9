/*
 * Checks the toast queue's timing and the QML bodies that draw its toasts. The queue tests run the
 * service on a clock moved by hand, so seconds of fading pass without waiting, and the fixture
 * notes the text and time of each fade-in. A parameterised test ties level numbers to colour
 * tokens. The body tests compile small QML snippets in a real engine and measure them at two
 * window sizes. The last test drives the process-wide queue in real time and watches the host item
 * follow it.
 */
#include "core/constants/my_colors.h"
#include "core/screen_scale.h"
#include "utilities/toast_service.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using std::chrono::milliseconds;

// A clock the test moves by hand: the service's steps run when the clock passes their time.
class ManualClock {
public:
  // The returned function keeps a pointer to this clock, so the clock must outlive whatever
  // schedules through it. The delay counts from the clock's current time: a step that schedules
  // another 3000 ms while running at 350 makes it due at 3350.
  ToastService::Scheduler scheduler() {
    return [this](milliseconds delay, std::function<void()> action) {
      pending_.push_back({now_ + delay, sequence_++, std::move(action)});
    };
  }

  // Runs the steps due up to and including the target time, earliest first, setting the clock to
  // each step's own time before running it. The search starts again after each step, so a step
  // scheduled by a running one also runs in the same call if it falls within the span. That is how
  // one long advance carries several toasts through all their phases.
  void advance(milliseconds by) {
    const milliseconds until = now_ + by;
    for (;;) {
      // Steps due at the same millisecond run in the order they were scheduled; the sequence
      // number decides, since their place in the vector carries no promise.
      const auto next = std::min_element(pending_.begin(), pending_.end(), [](const Step& a, const Step& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
      });
      if (next == pending_.end() || next->due > until)
        break;
      // The step is moved out and erased before its action runs: the action may schedule more, and
      // the push_back could invalidate the iterator.
      Step step = std::move(*next);
      pending_.erase(next);
      now_ = step.due;
      step.action();
    }
    // The clock ends at the requested time even when the last step came earlier, so later delays
    // count from there.
    now_ = until;
  }

  milliseconds now() const { return now_; }

private:
  struct Step {
    // An absolute clock time, not the delay that was asked for.
    milliseconds due;
    int sequence;
    std::function<void()> action;
  };
  std::vector<Step> pending_;
  milliseconds now_{0};
  int sequence_ = 0;
};

// The text of one toast and the clock time at which its fade-in began.
struct Appearance {
  QString message;
  milliseconds at;
};

class ToastQueueTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The handler reads the message while the signal is being delivered, so the service must have
    // set the new text before it announces FadingIn. Other phases are ignored, which leaves one
    // entry for each toast shown.
    QObject::connect(&service, &ToastService::phaseChanged, [this] {
      if (service.phase() == ToastService::Phase::FadingIn)
        appearances.push_back({service.message(), clock.now()});
    });
  }

  // The clock stands before the service because the service's initialiser calls it, and because
  // members are destroyed in reverse order, so the clock goes last.
  ManualClock clock;
  ToastService service{clock.scheduler()};
  std::vector<Appearance> appearances;
};

// Pins the timeline of one toast: 350 ms fading in, 3000 ms shown, 350 ms fading out, 3700 ms in
// all. The first two changes are checked one millisecond early as well as on time, so a shorter
// phase fails too.
TEST_F(ToastQueueTest, OneToastFadesInStaysAndFadesOut) {
  service.toast(QStringLiteral("saved"), ToastService::Success);
  EXPECT_EQ(service.phase(), ToastService::Phase::FadingIn);
  EXPECT_EQ(service.message(), "saved");

  clock.advance(milliseconds(349));
  EXPECT_EQ(service.phase(), ToastService::Phase::FadingIn);
  clock.advance(milliseconds(1));
  EXPECT_EQ(service.phase(), ToastService::Phase::Shown);
  clock.advance(milliseconds(2999));
  EXPECT_EQ(service.phase(), ToastService::Phase::Shown);
  clock.advance(milliseconds(1));
  EXPECT_EQ(service.phase(), ToastService::Phase::FadingOut);
  clock.advance(milliseconds(350));
  EXPECT_EQ(service.phase(), ToastService::Phase::Hidden);
}

// Three toasts requested at once appear one after another, 3.7 seconds apart, in order.
TEST_F(ToastQueueTest, ToastsRequestedTogetherTakeTurns) {
  service.toast(QStringLiteral("first"), ToastService::Error);
  service.toast(QStringLiteral("second"), ToastService::Success);
  service.marginedToast(QStringLiteral("third"));
  // The first toast is already showing and no longer counts as pending; the other two wait.
  EXPECT_EQ(service.pendingCount(), 2);

  // Long enough for all three turns, which end at 3 x 3700 = 11100 ms.
  clock.advance(milliseconds(20000));
  ASSERT_EQ(appearances.size(), 3u);
  EXPECT_EQ(appearances[0].message, "first");
  EXPECT_EQ(appearances[0].at, milliseconds(0));
  EXPECT_EQ(appearances[1].message, "second");
  EXPECT_EQ(appearances[1].at, milliseconds(3700));
  EXPECT_EQ(appearances[2].message, "third");
  EXPECT_EQ(appearances[2].at, milliseconds(7400));
  // The margined flag still holds the third toast's value after the queue has gone back to Hidden.
  EXPECT_TRUE(service.margined());
  EXPECT_EQ(service.phase(), ToastService::Phase::Hidden);
  EXPECT_EQ(service.pendingCount(), 0);
}

// A toast asked for while another fades out waits for the end of the fade.
TEST_F(ToastQueueTest, ALateToastWaitsForTheVisibleOne) {
  service.toast(QStringLiteral("first"), 1);
  // At 3500 the first toast is in its fade-out, which runs from 3350 to 3700.
  clock.advance(milliseconds(3500));
  service.toast(QStringLiteral("second"), 1);
  EXPECT_EQ(service.message(), "first");
  clock.advance(milliseconds(10000));
  ASSERT_EQ(appearances.size(), 2u);
  EXPECT_EQ(appearances[1].at, milliseconds(3700));
}

// After the queue ran dry, the next toast shows at once.
TEST_F(ToastQueueTest, AnIdleQueueShowsTheNextToastAtOnce) {
  service.toast(QStringLiteral("first"), 1);
  clock.advance(milliseconds(5000));
  service.toast(QStringLiteral("second"), 1);
  // The clock is not advanced after the request, so the toast must appear inside the call itself.
  // The first one had finished at 3700.
  ASSERT_EQ(appearances.size(), 2u);
  EXPECT_EQ(appearances[1].at, milliseconds(5000));
}

// A burst of the same toast shows it once; an equal toast after a different one still shows,
// and so does the same toast once the first has gone.
TEST_F(ToastQueueTest, ARepeatOfTheShowingOrLastQueuedToastIsDropped) {
  // The first call shows the toast; the other four equal the showing one while nothing waits, so
  // none is queued.
  for (int i = 0; i < 5; ++i)
    service.toast(QStringLiteral("offline"), ToastService::Error);
  EXPECT_EQ(service.pendingCount(), 0);
  service.toast(QStringLiteral("offline"), ToastService::Warning); // another level is another toast
  service.toast(QStringLiteral("saved"), ToastService::Success);
  service.toast(QStringLiteral("saved"), ToastService::Success);
  // This equals the showing toast, yet it is queued because the last waiting one is "saved". A
  // waiting toast takes the showing one's place in the comparison. The three pending are the
  // warning, one "saved" and this one.
  service.toast(QStringLiteral("offline"), ToastService::Error);
  EXPECT_EQ(service.pendingCount(), 3);

  clock.advance(milliseconds(20000));
  std::vector<QString> shown;
  for (const Appearance& appearance : appearances)
    shown.push_back(appearance.message);
  EXPECT_EQ(shown, (std::vector<QString>{"offline", "offline", "saved", "offline"}));

  // The queue is Hidden by now, so the same text and level as the last toast is not a repeat and
  // shows at once as the fifth.
  service.toast(QStringLiteral("offline"), ToastService::Error);
  EXPECT_EQ(appearances.size(), 5u);
}

// Clearing hides the showing toast at once and drops the waiting ones; the steps the cleared
// toast had scheduled do nothing, and the next toast takes the whole time again.
TEST_F(ToastQueueTest, ClearingHidesAllAndTheNextToastStartsAfresh) {
  service.toast(QStringLiteral("first"), ToastService::Error);
  service.toast(QStringLiteral("second"), ToastService::Error);
  clock.advance(milliseconds(1000));
  // The scheduler offers no way to cancel, so the first toast's step stays in the clock and still
  // runs at 3350. The service itself has to ignore it.
  service.clear();
  EXPECT_EQ(service.phase(), ToastService::Phase::Hidden);
  EXPECT_EQ(service.message(), "");
  EXPECT_EQ(service.pendingCount(), 0);

  service.toast(QStringLiteral("third"), ToastService::Success);
  // The third toast started at 1000, so the clock now reads 4000 and its own fade-out is due at
  // 4350. A stale step from the first toast would have ended the Shown phase early.
  clock.advance(milliseconds(3000)); // the cleared toast would have started fading out by now
  EXPECT_EQ(service.phase(), ToastService::Phase::Shown);
  clock.advance(milliseconds(10000));
  std::vector<QString> shown;
  for (const Appearance& appearance : appearances)
    shown.push_back(appearance.message);
  EXPECT_EQ(shown, (std::vector<QString>{"first", "third"}));
  EXPECT_EQ(service.phase(), ToastService::Phase::Hidden);
}

// A missing message is still a toast: it takes the queue with empty text and keeps its level, here
// Error, which is 0.
TEST_F(ToastQueueTest, AnAbsentMessageShowsEmptyText) {
  service.toast(std::nullopt, ToastService::Error);
  EXPECT_EQ(service.message(), "");
  EXPECT_EQ(service.level(), 0);
  EXPECT_FALSE(service.margined());
}

// One level number with the background and text colours expected for it.
struct LevelCase {
  int level;
  QRgb background;
  QRgb text;
};

class ToastLevelColours : public ::testing::TestWithParam<LevelCase> {};

TEST_P(ToastLevelColours, MapToTheLevelsTokens) {
  EXPECT_EQ(ToastService::backgroundFor(GetParam().level).rgba(), GetParam().background);
  EXPECT_EQ(ToastService::textFor(GetParam().level).rgba(), GetParam().text);
}

// Levels 0 and 1 have colours of their own. Level 3 and the out-of-range -1 get the same warning
// colours as level 2.
INSTANTIATE_TEST_SUITE_P(Levels, ToastLevelColours,
                         ::testing::Values(LevelCase{0, MyColors::errorRed50, MyColors::errorRed700},
                                           LevelCase{1, MyColors::successGreen50, MyColors::successGreen700},
                                           LevelCase{2, MyColors::warningYellow50, MyColors::warningYellow700},
                                           LevelCase{3, MyColors::warningYellow50, MyColors::warningYellow700},
                                           LevelCase{-1, MyColors::warningYellow50, MyColors::warningYellow700}));

// The bodies as the window draws them, at two fixed window sizes.
class ToastBodyTest : public ::testing::Test {
protected:
  ToastBodyTest() { engine.addImportPath(QStringLiteral("qrc:/")); } // where the module's qmldir is embedded
  // The scale is shared by the whole process, so a narrow size set by one test must not reach the
  // next. The host test sets no size itself and expects the full-size bottom space.
  void TearDown() override { ScreenScale::instance().setSize({1920, 1336}); }

  // Compiles the snippet with its imports and hands the root item to the caller. On a QML error it
  // records the error text and returns null, so callers must assert the result before using it.
  // The item has to be destroyed before the engine; a local in the test body is.
  std::unique_ptr<QQuickItem> create(const QByteArray& qml) {
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Velorapay\n" + qml, QUrl());
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
    EXPECT_TRUE(item) << component.errorString().toStdString();
    return item;
  }

  // Relies on the text being the body's first child item; gives null when the body has no
  // children.
  static QQuickItem* label(QQuickItem& body) { return body.childItems().value(0); }

  QQmlEngine engine;
};

// At 1920 x 1336 the padding is 16 on each side, so the body is 32 larger than its text both ways.
// The label capitalises the first letter of the message, and the accessible name must carry that
// same displayed text.
TEST_F(ToastBodyTest, DesktopErrorToast) {
  ScreenScale::instance().setSize({1920, 1336});
  const auto body = create("AppToastWidget { message: 'wrong passcode'; level: 0 }");
  ASSERT_TRUE(body);
  QQuickItem* text = label(*body);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->property("text").toString(), "Wrong passcode");
  EXPECT_EQ(text->property("color").value<QColor>().rgba(), MyColors::errorRed700);
  EXPECT_EQ(body->property("color").value<QColor>().rgba(), MyColors::errorRed50);
  EXPECT_EQ(text->property("font").value<QFont>().pixelSize(), 14);
  EXPECT_DOUBLE_EQ(body->property("radius").toDouble(), 16);
  EXPECT_DOUBLE_EQ(body->width(), text->width() + 32);
  EXPECT_DOUBLE_EQ(body->height(), text->height() + 32);
  EXPECT_DOUBLE_EQ(text->x(), 16);
  EXPECT_DOUBLE_EQ(text->y(), 16);
  EXPECT_DOUBLE_EQ(body->property("bottomSpace").toDouble(), 150);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(body.get());
  ASSERT_TRUE(accessible);
  EXPECT_EQ(accessible->role(), QAccessible::AlertMessage);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Wrong passcode");
}

// At half the size the radius and padding halve from 16 to 8. The font and bottom space do not
// follow that ratio: 14 becomes 13, and 150 becomes 5.
TEST_F(ToastBodyTest, NarrowWindowWarningToast) {
  ScreenScale::instance().setSize({960, 668});
  const auto body = create("AppToastWidget { message: 'check the amount'; level: 3 }");
  ASSERT_TRUE(body);
  QQuickItem* text = label(*body);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->property("color").value<QColor>().rgba(), MyColors::warningYellow700);
  EXPECT_EQ(body->property("color").value<QColor>().rgba(), MyColors::warningYellow50);
  EXPECT_EQ(text->property("font").value<QFont>().pixelSize(), 13);
  EXPECT_DOUBLE_EQ(body->property("radius").toDouble(), 8);
  EXPECT_DOUBLE_EQ(body->width(), text->width() + 16); // 16 w on each side at half width
  EXPECT_DOUBLE_EQ(body->height(), text->height() + 16);
  EXPECT_DOUBLE_EQ(body->property("bottomSpace").toDouble(), 5);
}

// The side padding stays 16 at half width, adding 32 to the width, while the vertical padding is 8
// each way and adds 16. No level is given, and the success colours are expected.
TEST_F(ToastBodyTest, MarginedToastKeepsFixedSideMargins) {
  ScreenScale::instance().setSize({960, 668});
  const auto body = create("MarginedAppToastWidget { message: 'copied' }");
  ASSERT_TRUE(body);
  QQuickItem* text = label(*body);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->property("text").toString(), "Copied");
  EXPECT_EQ(text->property("color").value<QColor>().rgba(), MyColors::successGreen700);
  EXPECT_EQ(body->property("color").value<QColor>().rgba(), MyColors::successGreen50);
  EXPECT_EQ(text->property("font").value<QFont>().pixelSize(), 16);
  EXPECT_DOUBLE_EQ(text->x(), 16);
  EXPECT_DOUBLE_EQ(body->width(), text->width() + 32);
  EXPECT_DOUBLE_EQ(body->height(), text->height() + 16);
  EXPECT_DOUBLE_EQ(body->property("bottomSpace").toDouble(), 25);
}

// A long message wraps inside the window instead of running past its edges.
TEST_F(ToastBodyTest, ALongMessageStaysInsideTheWindow) {
  ScreenScale::instance().setSize({960, 668});
  // The replace puts a space at index 10, giving words of 10, 289 and 200 letters. The long ones
  // are wider than 400 pixels, so wrapping at spaces alone would not keep the body inside.
  const auto body = create("AppToastWidget { maximumWidth: 400; message: '" + QByteArray(300, 'a').replace(10, 1, " ") +
                           QByteArray(" ") + QByteArray(200, 'b') + "' }");
  ASSERT_TRUE(body);
  EXPECT_LE(body->width(), 400);
  EXPECT_GT(body->height(), label(*body)->property("font").value<QFont>().pixelSize() * 2);
}

// The host shows the queue's toast: the plain or the margined body, faded in from the state.
TEST_F(ToastBodyTest, HostShowsTheProcessQueuesToast) {
  const auto host = create("Item { width: 1920; height: 1336; ToastHost { anchors.fill: parent } }");
  ASSERT_TRUE(host);
  QQuickItem* toastHost = host->childItems().value(0);
  ASSERT_TRUE(toastHost);
  // Both bodies exist all the time and are found by object name; the host switches their
  // visibility.
  auto* plain = toastHost->findChild<QQuickItem*>("appToast");
  auto* margined = toastHost->findChild<QQuickItem*>("marginedToast");
  ASSERT_TRUE(plain && margined);

  fToast().toast(QStringLiteral("saved"), ToastService::Success);
  EXPECT_TRUE(toastHost->isVisible());
  EXPECT_TRUE(plain->isVisible());
  EXPECT_FALSE(margined->isVisible());
  EXPECT_EQ(plain->property("message").toString(), "saved");
  // The body sits 150 above the bottom edge of the 1336-high host, the same bottom space as in the
  // desktop test.
  EXPECT_DOUBLE_EQ(plain->y(), 1336 - plain->height() - 150);
  // This queue runs on real time, so the event loop has to turn until the fade-in ends. Opacity is
  // awaited separately, since the item may reach 1.0 a little after the phase changes.
  EXPECT_TRUE(QTest::qWaitFor([] { return fToast().phase() == ToastService::Phase::Shown; }, 2000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return toastHost->opacity() == 1.0; }, 2000));
}

} // namespace
