#include "presentation/routes/app_router.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRouter, "velorapay.router")

AppRouter::AppRouter(QObject* parent) : Navigator(parent), stack_{Route::splash()} {}

const QList<Route::Name>& AppRouter::routes() {
  static const QList<Route::Name> table{
      Route::Name::SplashRoute,
      Route::Name::OnboardRoute,
      Route::Name::DashboardRoute,
      Route::Name::AuthRoute,
      Route::Name::UserValidationRoute,
      Route::Name::UserForgetPasscodeRoute,
      Route::Name::UserForgetUsermameRoute,
      Route::Name::InternetConnectionRoute,
  };
  return table;
}

QString AppRouter::buildError(const Route& route) {
  if (route.name == Route::Name::UserValidationRoute && !route.args)
    return QStringLiteral("UserValidationRoute needs its UserValidationRouteArgs");
  return {};
}

QString AppRouter::currentPath() const {
  return currentRoute().path();
}

QVariantMap AppRouter::currentArguments() const {
  if (currentRoute().name != Route::Name::UserValidationRoute)
    return {};
  return {{QStringLiteral("validationType"), QStringLiteral("passcode")},
          {QStringLiteral("walletType"), QStringLiteral("centralized")}};
}

bool AppRouter::accept(const Route& route) {
  const QString error = buildError(route);
  if (error.isEmpty())
    return true;
  qCWarning(lcRouter) << "navigation refused:" << error;
  emit navigationFailed(error);
  return false;
}

void AppRouter::push(const Route& route) {
  if (!accept(route))
    return;
  stack_.append(route);
  announce(Move::Push);
}

void AppRouter::replace(const Route& route) {
  if (!accept(route))
    return;
  stack_.last() = route;
  announce(Move::Replace);
}

void AppRouter::pop() {
  // The window always shows a page: the last route stays.
  if (stack_.size() == 1) {
    const QString error = QStringLiteral("the last page cannot be closed");
    qCWarning(lcRouter) << "navigation refused:" << error;
    emit navigationFailed(error);
    return;
  }
  stack_.removeLast();
  announce(Move::Pop);
}

void AppRouter::announce(Move move) {
  emit moved(move, currentRouteName());
  emit currentRouteChanged();
}
