#include "presentation/screens/onboard/onboard_controller.h"
#include "services/multimedia_video.h"
#include "shell/app_window_fixture.h"
#include "utilities/toast_service.h"

#include <QMediaPlayer>
#include <QSGRendererInterface>
#include <QVideoFrame>
#include <QVideoSink>

namespace {
using Kind = Connectivity::Kind;
using AppShell = AppWindowFixture;

TEST_F(AppShell, SplashPlaysThenAsksAndLandsOnOnboardingOnAFirstRun) {
  server.answerAlways(ScriptedReply::json(200, R"({"status":0,"msg":"session timeout"})"));
  open();
  EXPECT_TRUE(pageShown("splashPage"));
  EXPECT_TRUE(server.requests().isEmpty()); // the animation plays first

  ASSERT_TRUE(QTest::qWaitFor([&] { return app->router()->currentPath() == "/onboard-route"; }, 20000));
  EXPECT_EQ(server.requests().size(), 1);
  // The page tests' window draws in software, where the film cannot be seen: the entry page follows.
  EXPECT_TRUE(QTest::qWaitFor([&] { return app->router()->currentPath() == "/auth-route"; }, 5000));
}

// Qt Multimedia's backend decodes the bundled film as the page plays it: from its file copy,
// pictures of its own size, seven seconds long.
TEST(OnboardingFilm, DecodesWithTheMachinesBackend) {
  MultimediaVideo video;
  ASSERT_TRUE(video.canPlay()) << "no Qt Multimedia backend that decodes a container";
  OnboardController controller(&video, nullptr, OnboardController::StallLimit);
  QMediaPlayer player;
  QVideoSink sink;
  player.setVideoSink(&sink);
  player.setSource(controller.film());
  player.play();
  ASSERT_TRUE(QTest::qWaitFor([&] { return sink.videoFrame().isValid(); }, 10000));
  EXPECT_EQ(sink.videoFrame().size(), QSize(960, 668));
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.duration() > 0; }, 10000));
  EXPECT_EQ(player.duration() / 1000, 7);
}

// The page tests' window draws with Qt Quick's software renderer, which draws no video: the
// film would play unseen, so the onboarding gives way to the entry page without playing it.
TEST_F(AppShell, OnboardingWhereTheWindowDrawsNoVideoOpensTheEntryPageWithoutPlaying) {
  MultimediaVideo video;
  PlatformServices::instance().registerService(PlatformServices::Video, &video);
  ASSERT_TRUE(video.canPlay()) << "no Qt Multimedia backend that decodes a container";
  server.answerAlways(ScriptedReply::json(502, "bad gateway"));
  open();
  const QSGRendererInterface* renderer = view.rendererInterface();
  ASSERT_TRUE(renderer && renderer->graphicsApi() == QSGRendererInterface::Software);
  app->router()->replace(Route::onboard());
  auto* player = qobject_cast<QMediaPlayer*>(view.rootObject()->findChild<QObject*>(QStringLiteral("onboardPlayer")));
  ASSERT_TRUE(player);
  bool played = player->playbackState() == QMediaPlayer::PlayingState;
  QObject::connect(player, &QMediaPlayer::playbackStateChanged, player,
                   [&played](QMediaPlayer::PlaybackState state) { played |= state == QMediaPlayer::PlayingState; });

  ASSERT_TRUE(QTest::qWaitFor([&] { return app->router()->currentPath() == "/auth-route"; }, 20000));
  EXPECT_FALSE(played);
  EXPECT_EQ(app->router()->depth(), 1);
}

TEST_F(AppShell, SplashOffersARetryWhenTheBackendCannotAnswer) {
  server.answerAlways(ScriptedReply::json(502, "bad gateway"));
  open();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        auto* retry = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("splashRetryButton"));
        return retry && retry->isVisible();
      },
      20000));
  EXPECT_EQ(app->router()->currentPath(), "/");

  server.answerAlways(ScriptedReply::json(200, R"({"status":0,"msg":"session timeout"})"));
  click(QStringLiteral("splashRetryButton"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return app->router()->currentPath() == "/onboard-route"; }, 20000));
}

TEST_F(AppShell, NoInternetPageCoversThePageAndTryAgainReturnsToTheSameOne) {
  server.answerAlways(ScriptedReply::json(502, "bad gateway"));
  open();
  app->router()->replace(Route::dashboard());
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("dashboardPage"); }, 5000));
  QQuickItem* dashboard = shownPage();

  connectivity.report({Kind::Bluetooth});
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("internetConnectionPage"); }, 5000));
  connectivity.report({Kind::None}); // a second loss stacks nothing
  EXPECT_EQ(app->router()->depth(), 2);

  click(QStringLiteral("tryAgainButton")); // still offline: the page stays and warns
  EXPECT_EQ(app->router()->depth(), 2);
  EXPECT_EQ(fToast().message(), "Please check your internet connection");

  connectivity.kinds = {Kind::Ethernet};
  click(QStringLiteral("tryAgainButton"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return shownPage() == dashboard && dashboard->opacity() == 1.0; }, 5000));
  EXPECT_EQ(app->router()->currentPath(), "/dashboard-route");
}
} // namespace
