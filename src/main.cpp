#include "main.h"

#include "core/screen_scale.h"
#include "core/themes/inter_typeface.h"
#include "data/api/backend_config.h"
#include "data/api/network_images.h"
#include "data/repositories/repository.h"
#include "lang/translation_scope.h"
#include "my_app.h"
#include "notifications/notification_service.h"
#include "platform/connectivity.h"
#include "platform/platform_services.h"
#include "platform/window_manager.h"
#include "utilities/utils.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickView>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <memory>

Q_LOGGING_CATEGORY(lcStart, "velorapay.start")
// When each route first reaches the screen, as wall-clock milliseconds, for the start-up
// benchmark (tools/startup-bench.sh), and when every frame does, as monotonic microseconds, for
// the scrolling benchmark (tools/scroll-bench.sh). Off unless QT_LOGGING_RULES turns
// "velorapay.frames.info" (first frames) or "velorapay.frames.debug" (every frame) on.
Q_LOGGING_CATEGORY(lcFrames, "velorapay.frames", QtWarningMsg)

namespace {

void logFrames(QQuickView& view, const AppRouter& router) {
  if (lcFrames().isDebugEnabled()) {
    // Timed on the render thread as the frame goes out: a queued call would add the window
    // thread's own delays to the frame's.
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [] { qCDebug(lcFrames) << "frame at" << QDeadlineTimer::current().deadlineNSecs() / 1000; },
        Qt::DirectConnection);
  }
  if (!lcFrames().isInfoEnabled())
    return;
  auto seen = std::make_shared<QSet<QString>>();
  auto drawn = std::make_shared<QString>(); // the route of the frame being drawn
  // The time is taken on the render thread as the frame is swapped, as the bare window of the
  // benchmark takes it: the window's thread may first run other work queued on the same frame.
  // The route is read while the frame is synchronised, when the window's thread waits for the
  // render thread, so that a route changed after that frame is not credited with it.
  QObject::connect(
      &view, &QQuickWindow::beforeSynchronizing, &router, [drawn, &router] { *drawn = router.currentRouteName(); },
      Qt::DirectConnection);
  QObject::connect(
      &view, &QQuickWindow::frameSwapped, &router,
      [seen, drawn, &router] {
        const qint64 at = QDateTime::currentMSecsSinceEpoch();
        QTimer::singleShot(0, &router, [seen, route = *drawn, at] {
          if (!seen->contains(route)) {
            seen->insert(route);
            qCInfo(lcFrames).noquote() << "first frame of" << route << "at" << at;
          }
        });
      },
      Qt::DirectConnection);
}

} // namespace

QCoro::Task<void> velorapayMain(QQuickView& view) {
  const PlatformServices& services = PlatformServices::instance();
  auto* windowManager = services.get<WindowManager>(PlatformServices::WindowManager);
  if (!windowManager) {
    qCCritical(lcStart) << "no window manager registered; the application cannot show its window";
    co_return;
  }
  co_await windowManager->ensureInitialized();
  windowManager->waitUntilReadyToShow([windowManager] {
    windowManager->show();
    windowManager->focus();
  });

  const QLocale locale = co_await Utils::getSelectedLanguage();

  // Once the first frame is out, while the start animation plays (the first command waits for
  // it), so that neither takes a core from the first frame:
  // - the trusted authorities are read on a pool thread, so that the first command does not
  //   wait for the system's certificate store;
  // - the secure store is opened (not waited for), so that its unlock prompt (if any) comes
  //   now rather than in the middle of the first page; opening it loads libsecret and GIO and
  //   starts a D-Bus exchange with the keyring.
  QObject::connect(
      &view, &QQuickWindow::frameSwapped, &view,
      [] {
        QThreadPool::globalInstance()->start([] { BackendConfig::current().caCertificates(); });
        [[maybe_unused]] const auto cookieRead = Utils::getCookie();
        [[maybe_unused]] const auto credentialsRead = Utils::getCredentials();
      },
      Qt::SingleShotConnection);

  InterTypeface::installAsDefault();
  ScreenScale::instance().trackWindow(view);
  TranslationScope::instance().setLocale(locale);
  // Made before the application, which gives every push token it hands out to the session
  // current at that moment.
  auto* notifications = new NotificationService(&view);
  auto* app =
      new MyApp(services.get<Connectivity>(PlatformServices::Connectivity), std::make_unique<Repository>(), &view);
  // Beside the rest of the start: nothing waits for push messaging or depends on it.
  notifications->notificationsManagement();
  view.engine()->addImportPath(QStringLiteral("qrc:/")); // where the module's qmldir is embedded
  NetworkImages::install(*view.engine());
  // New versions are looked up in the background once the first frame is out, so that the
  // start never waits for the feed.
  QObject::connect(
      &view, &QQuickWindow::frameSwapped, app, [app] { [[maybe_unused]] const auto lookUp = app->updateNotice().check(); },
      Qt::SingleShotConnection);
  view.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(app)}});
  logFrames(view, *app->router());
  view.setSource(QUrl(QStringLiteral("qrc:/Velorapay/presentation/Main.qml")));
}
