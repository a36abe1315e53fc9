#include "main.h"

#include "core/screen_scale.h"
#include "core/themes/inter_typeface.h"
#include "data/api/network_images.h"
#include "data/repositories/repository.h"
#include "lang/translation_scope.h"
#include "my_app.h"
#include "notifications/notification_service.h"
#include "platform/connectivity.h"
#include "platform/platform_services.h"
#include "platform/window_manager.h"
#include "utilities/utils.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickView>

Q_LOGGING_CATEGORY(lcStart, "velorapay.start")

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

  // Not waited for: the reads open the secure store early, so that its unlock prompt (if
  // any) comes now rather than in the middle of the first page.
  [[maybe_unused]] const auto cookieRead = Utils::getCookie();
  [[maybe_unused]] const auto credentialsRead = Utils::getCredentials();

  InterTypeface::installAsDefault();
  ScreenScale::instance().trackWindow(view);
  TranslationScope::instance().setLocale(locale);
  auto* app =
      new MyApp(services.get<Connectivity>(PlatformServices::Connectivity), std::make_unique<Repository>(), &view);
  // Beside the rest of the start: nothing waits for push messaging or depends on it.
  (new NotificationService(app))->notificationsManagement();
  view.engine()->addImportPath(QStringLiteral("qrc:/")); // where the module's qmldir is embedded
  NetworkImages::install(*view.engine());
  view.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(app)}});
  view.setSource(QUrl(QStringLiteral("qrc:/Velorapay/presentation/Main.qml")));
}
