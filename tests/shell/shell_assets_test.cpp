/*
 * Checks that the pictures and animations embedded in the application's resources can be found,
 * decoded and used. Pictures are read straight through QImage, and animations go through a QML
 * engine and the Lottie player. Paths in the tables have no prefix; each test adds the resource
 * scheme its loader expects.
 */
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Nothing else of App is used here: naming its resources keeps the library linked and its
// resources registered.
static const bool appResources = [] {
  // Sits in a lambda outside any namespace because Q_INIT_RESOURCE declares an external function
  // and does not work inside one.
  Q_INIT_RESOURCE(app_assets);
  return true;
}();

namespace {

class PictureTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PictureTest, LoadsFromTheResources) {
  // QImage does not throw: a missing or undecodable file gives a null image.
  const QImage picture(QString(":/") + GetParam());
  ASSERT_FALSE(picture.isNull()) << GetParam();
  EXPECT_GT(picture.width(), 100);
}

INSTANTIATE_TEST_SUITE_P(Shell, PictureTest,
                         ::testing::Values("assets/images/white_logo.png", "assets/images/gradient_background.png",
                                           "assets/images/no-wifi-shape.png"));

// The logo is white on a transparent ground, for dark backgrounds.
TEST(ShellPictures, LogoIsWhiteOnTransparent) {
  // ARGB32 is not premultiplied, so the exact comparison below sees plain colour values.
  const QImage logo = QImage(":/assets/images/white_logo.png").convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(logo.isNull());
  EXPECT_EQ(qAlpha(logo.pixel(0, 0)), 0);
  int opaque = 0;
  for (int y = 0; y < logo.height(); ++y) {
    for (int x = 0; x < logo.width(); ++x) {
      const QRgb p = logo.pixel(x, y);
      // Half-transparent edge pixels are left out; only solid ones must be pure white.
      if (qAlpha(p) == 255) {
        ++opaque;
        EXPECT_EQ(p, 0xFFFFFFFF) << x << "," << y;
      }
    }
  }
  // Without this count an entirely transparent picture would pass the loop.
  EXPECT_GT(opaque, 1000);
}

class AnimationTest : public ::testing::TestWithParam<const char*> {};

// Each animation loads with the player the views use and has frames to play.
TEST_P(AnimationTest, LoadsInTheLottiePlayer) {
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(QByteArray("import QtQuick\nimport Qt.labs.lottieqt\n"
                               "LottieAnimation { autoPlay: false; source: 'qrc:/") +
                        GetParam() + "'\n property bool ready: status === LottieAnimation.Ready }",
                    QUrl());
  std::unique_ptr<QObject> player(component.create());
  ASSERT_TRUE(player) << component.errorString().toStdString();
  // The player may become ready only after events have run, so the wait keeps the event loop
  // turning for up to five seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return player->property("ready").toBool(); }, 5000)) << GetParam();
  EXPECT_GT(player->property("endFrame").toInt(), player->property("startFrame").toInt());
  EXPECT_EQ(player->property("frameRate").toInt(), 60);
}

INSTANTIATE_TEST_SUITE_P(Shell, AnimationTest,
                         ::testing::Values("assets/lottie/lottie-loading-animation.json",
                                           "assets/lottie/lottie-splash.json",
                                           "assets/lottie/lottie-send-loading.json"));

} // namespace
