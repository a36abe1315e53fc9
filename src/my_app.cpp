#include "my_app.h"

#include "connectivity_monitor.h"
#include "data/api/backend_config.h"
#include "data/repositories/repository.h"
#include "notifications/notification_service.h"
#include "state/auto_lock.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQmlContext>

Q_LOGGING_CATEGORY(lcApp, "velorapay.app")

// A desktop window has no orientation to lock: the portrait preference of handheld
// devices has no counterpart here.
MyApp::MyApp(Connectivity* connectivity, std::unique_ptr<Repository> repository, QObject* parent)
    : QObject(parent), repository_(std::move(repository)),
      sessions_(router_, blocProviders_.sessionCubit(), *repository_), autoLock_(std::make_unique<AutoLock>(sessions_)),
      updateNotice_(BackendConfig::current().releaseFeed()) {
  // The stored appearance is in force before the first page is drawn.
  blocProviders_.themeCubit();
  // A push token belongs to the session current when it is handed out.
  if (NotificationService* notifications = NotificationService::instance())
    connect(notifications, &NotificationService::tokenStored, &sessions_, &Sessions::pushTokenHandedOut);
  QCoreApplication::instance()->installEventFilter(&escapeKeyFilter_);
  QCoreApplication::instance()->installEventFilter(&returnKeyFilter_);
  if (connectivity)
    connectivityMonitor_ = std::make_unique<ConnectivityMonitor>(*connectivity, router_);
  else
    qCWarning(lcApp) << "no connectivity service; the no-internet page will not open by itself";
}

MyApp::~MyApp() = default;

MyApp* MyApp::of(const QObject* object) {
  const QQmlContext* context = qmlContext(object);
  return context ? qobject_cast<MyApp*>(context->contextProperty(QStringLiteral("app")).value<QObject*>()) : nullptr;
}
