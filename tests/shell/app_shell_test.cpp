#include "services/multimedia_video.h"
#include "shell/app_window_fixture.h"
#include "utilities/toast_service.h"

#include <QMediaPlayer>
#include <QPointer>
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
  EXPECT_TRUE(QTest::qWaitFor([&] { return pageShown("onboardPage"); }, 5000));
}

TEST_F(AppShell, OnboardingPlaysTheFilmToItsLastSecondThenOpensTheEntryPage) {
  MultimediaVideo video;
  PlatformServices::instance().registerService(PlatformServices::Video, &video);
  ASSERT_TRUE(video.canPlay()) << "no Qt Multimedia backend that decodes a container";
  server.answerAlways(ScriptedReply::json(502, "bad gateway"));
  open();
  app->router()->replace(Route::onboard());
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("onboardPage"); }, 5000));
  QPointer<QObject> player = shownPage()->findChild<QObject*>(QStringLiteral("onboardPlayer"));
  auto* film = shownPage()->findChild<QQuickItem*>(QStringLiteral("onboardFilm"));
  ASSERT_TRUE(player && film);
  auto* sink = film->property("videoSink").value<QVideoSink*>();
  ASSERT_TRUE(sink);

  // The film reaches the window: decoded pictures of its own size arrive while it plays.
  ASSERT_TRUE(QTest::qWaitFor([&] { return sink->videoFrame().isValid(); }, 10000));
  EXPECT_EQ(sink->videoFrame().size(), QSize(960, 668));
  EXPECT_EQ(player->property("duration").toLongLong() / 1000, 7);

  // The no-internet page goes over the film, which waits beneath it and goes on afterwards.
  connectivity.report({Kind::None});
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("internetConnectionPage"); }, 5000));
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return player->property("playbackState").toInt() == QMediaPlayer::PausedState; }, 5000));
  connectivity.kinds = {Kind::Wifi};
  click(QStringLiteral("tryAgainButton"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("onboardPage"); }, 5000));
  EXPECT_EQ(player->property("playbackState").toInt(), QMediaPlayer::PlayingState);

  // It hands over when the playback enters its sixth second, not before and not at the end;
  // the page and its player go.
  qint64 lastPosition = 0;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        if (player)
          lastPosition = player->property("position").toLongLong();
        return app->router()->currentPath() == "/auth-route";
      },
      20000));
  EXPECT_EQ(lastPosition / 1000, 6);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !player && shownPage() && shownPage()->opacity() == 1.0; }, 5000));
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
