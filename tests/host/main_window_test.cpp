/*
 * Checks the main window: the size and place it opens with, what it remembers between runs, and
 * how the program ends. The first two tables call static functions with made-up screens, so they
 * need no window. The other tests build a real window on a service registry, with the preferences
 * sent to a temporary folder. The last two run the application's event loop and expect it to
 * return 0.
 */
#include "app_delegate.h"
#include "main_window.h"
#include "platform/platform_services.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>
#include <gtest/gtest.h>

namespace {
struct SizeCase {
  const char* name;
  QSize available;
  QSize expected;
};

class InitialSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(InitialSize, FitsTheScreen) {
  EXPECT_EQ(MainWindow::initialSize(GetParam().available), GetParam().expected);
}

// The preferred size is used while it fits. On the laptop screen the height becomes 936 and the
// width follows as 936 × 1440 / 1002, about 1345. On the 720 high screen the same rule would give
// 648, below the minimum, so the minimum of 960 by 668 holds. At 800 by 600 not even that fits,
// and the window takes the whole available area.
INSTANTIATE_TEST_SUITE_P(Screens, InitialSize,
                         ::testing::Values(SizeCase{"LargeScreenGetsThePreferredSize", {2560, 1400}, {1440, 1002}},
                                           SizeCase{"CanvasSizedScreen", {1920, 1336}, {1440, 1002}},
                                           // 90 % of 1040 is 936: the canvas's proportions at that height
                                           SizeCase{"LaptopScreenShrinksWithTheCanvasRatio", {1920, 1040}, {1345, 936}},
                                           SizeCase{"SmallScreenKeepsTheMinimum", {1280, 720}, {960, 668}},
                                           SizeCase{"TinyScreenBoundsTheWindow", {800, 600}, {800, 600}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlaceCase {
  const char* name;
  QRect saved;
  QList<QRect> screens; // available areas, the primary first
  // No value means that the record is not used at all.
  std::optional<QRect> expected;
};

class RestoredGeometry : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(RestoredGeometry, LandsOnAVisibleScreen) {
  EXPECT_EQ(MainWindow::restoredGeometry(GetParam().saved, GetParam().screens), GetParam().expected);
}

const QRect Wide{0, 0, 2560, 1400};
const QRect Laptop{0, 0, 1280, 760};
// Starts at x = 2560, exactly where Wide ends.
const QRect RightOfWide{2560, 0, 1920, 1040};

// The size is settled as well as the place: 1300 by 900 is cut to 1280 by 760 on the laptop, and
// 300 by 200 grows to the minimum. A window that still touches a screen is only moved as far as
// needed, so -300 becomes 0 and y stays 100. For the centred case, QRect puts the middle of Wide
// at (1279, 699); less half the size, 500 and 350, that gives (779, 349).
INSTANTIATE_TEST_SUITE_P(
    Screens, RestoredGeometry,
    ::testing::Values(PlaceCase{"WhereItWasOnTheSameScreen", {100, 80, 1200, 900}, {Wide}, QRect(100, 80, 1200, 900)},
                      PlaceCase{"OnTheSecondScreenWhileItIsThere", {2700, 40, 1300, 900}, {Wide, RightOfWide},
                                QRect(2700, 40, 1300, 900)},
                      PlaceCase{"SecondScreenUnpluggedGoesToTheMiddleOfThePrimary", {2700, 40, 1300, 900},
                                {Laptop}, QRect(0, 0, 1280, 760)},
                      PlaceCase{"ASmallerScreenShrinksItAndPullsItInside", {900, 300, 1400, 1000}, {Laptop},
                                QRect(0, 0, 1280, 760)},
                      PlaceCase{"HangingOffTheLeftEdgeIsPulledIn", {-300, 100, 1100, 700}, {Wide},
                                QRect(0, 100, 1100, 700)},
                      PlaceCase{"TooSmallARecordGrowsToTheMinimum", {200, 200, 300, 200}, {Wide},
                                QRect(200, 200, 960, 668)},
                      PlaceCase{"TitleBarAboveEveryScreenCentresOnThePrimary", {100, -900, 1000, 700}, {Wide},
                                QRect(779, 349, 1000, 700)},
                      PlaceCase{"AnEmptyRecordIsNotUsed", {0, 0, 0, 0}, {Wide}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The windows of these cases keep their geometry in a preference file of their own, not in the
// one the other test programs of the session share.
class MainWindowTest : public ::testing::Test {
protected:
  // The path counts only for QSettings objects made after this call, so it is set before a test
  // builds its window.
  void SetUp() override { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path()); }
  void TearDown() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }
  QTemporaryDir folder;
};

// What the window keeps when it closes, the next window reads back.
TEST_F(MainWindowTest, ComesBackMaximisedWhenItWasClosedMaximised) {
  // The order matters: the second round starts from a record that says maximised, so it also shows
  // that closing a normal window overwrites it.
  for (const bool maximised : {true, false}) {
    {
      PlatformServices registry;
      MainWindow window(registry);
      window.show();
      window.setWindowStates(maximised ? Qt::WindowMaximized : Qt::WindowNoState);
      window.close();
    }
    PlatformServices registry;
    MainWindow window(registry);
    // This window has not been shown, so the state must already be set once it is constructed.
    EXPECT_EQ(bool(window.windowStates() & Qt::WindowMaximized), maximised);
  }
}

TEST_F(MainWindowTest, IsTitledAndSizedAndRegistersTheServices) {
  PlatformServices registry;
  MainWindow window(registry);
  EXPECT_EQ(window.title(), "Velorapay");
  const QSize available = window.screen()->availableSize();
  // Holds because the preference folder is new for each test: no saved geometry takes the place of
  // the initial size.
  EXPECT_EQ(window.size(), MainWindow::initialSize(available));
  EXPECT_EQ(window.minimumSize(), MainWindow::MinimumSize.boundedTo(available));
  EXPECT_EQ(window.resizeMode(), QQuickView::SizeRootObjectToView);
  EXPECT_FALSE(window.isVisible()); // shown by the application once its page is ready
  // Adding or removing a service role changes this number.
  EXPECT_EQ(registry.roles().size(), 15);
}

TEST_F(MainWindowTest, ClosingTheWindowEndsTheProgram) {
  // Turns off Qt's own rule of ending with the last window, so that the test does not rest on that
  // default.
  qGuiApp->setQuitOnLastWindowClosed(false);
  AppDelegate delegate(*qGuiApp);
  PlatformServices registry;
  MainWindow window(registry);
  window.show();
  // Fires only once the event loop below runs; a quit requested before exec would have no effect.
  QTimer::singleShot(0, &window, &QWindow::close);
  // Guards against a hang if the program would keep running; not a measure of time.
  QTimer::singleShot(60'000, qGuiApp, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(QGuiApplication::exec(), 0);
}

TEST_F(MainWindowTest, QuitFromThePagesEndsTheProgram) {
  qGuiApp->setQuitOnLastWindowClosed(false);
  AppDelegate delegate(*qGuiApp);
  PlatformServices registry;
  MainWindow window(registry);
  window.show();
  // Qt.quit() only makes the QML engine emit its quit signal, so the program ends only if
  // something is connected to that signal.
  QTimer::singleShot(0, &window, [&window] { window.engine()->evaluate(QStringLiteral("Qt.quit()")); });
  // Guards against a hang if the program would keep running; not a measure of time.
  QTimer::singleShot(60'000, qGuiApp, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(QGuiApplication::exec(), 0);
}
} // namespace
