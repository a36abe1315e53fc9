#include "app_delegate.h"
#include "main_window.h"
#include "platform/platform_services.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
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

INSTANTIATE_TEST_SUITE_P(Screens, InitialSize,
                         ::testing::Values(SizeCase{"LargeScreenGetsThePreferredSize", {2560, 1400}, {1440, 1002}},
                                           SizeCase{"CanvasSizedScreen", {1920, 1336}, {1440, 1002}},
                                           // 90 % of 1040 is 936: the canvas's proportions at that height
                                           SizeCase{"LaptopScreenShrinksWithTheCanvasRatio", {1920, 1040}, {1345, 936}},
                                           SizeCase{"SmallScreenKeepsTheMinimum", {1280, 720}, {960, 668}},
                                           SizeCase{"TinyScreenBoundsTheWindow", {800, 600}, {800, 600}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainWindow, IsTitledAndSizedAndRegistersTheServices) {
  PlatformServices registry;
  MainWindow window(registry);
  EXPECT_EQ(window.title(), "Velorapay");
  const QSize available = window.screen()->availableSize();
  EXPECT_EQ(window.size(), MainWindow::initialSize(available));
  EXPECT_EQ(window.minimumSize(), MainWindow::MinimumSize.boundedTo(available));
  EXPECT_EQ(window.resizeMode(), QQuickView::SizeRootObjectToView);
  EXPECT_FALSE(window.isVisible()); // shown by the application once its page is ready
  EXPECT_EQ(registry.roles().size(), 14);
}

TEST(AppDelegate, ClosingTheWindowEndsTheProgram) {
  qGuiApp->setQuitOnLastWindowClosed(false);
  AppDelegate delegate(*qGuiApp);
  PlatformServices registry;
  MainWindow window(registry);
  window.show();
  QTimer::singleShot(0, &window, &QWindow::close);
  // Guards against a hang if the program would keep running; not a measure of time.
  QTimer::singleShot(60'000, qGuiApp, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(QGuiApplication::exec(), 0);
}
} // namespace
