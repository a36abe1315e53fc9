/*
 * Keeps the route stack and reports each change to it. A push, replace or reset first passes
 * accept(), which leaves the stack alone and emits navigationFailed when buildError() gives a
 * reason; otherwise the stack changes and announce() tells the listeners. The constructor puts in
 * one route and pop() keeps the last, so currentRoute() can read the top without checking for an
 * empty stack.
 */
#include "presentation/routes/app_router.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRouter, "velorapay.router")

AppRouter::AppRouter(QObject* parent) : Navigator(parent), stack_{Route::splash()} {}

const QList<Route::Name>& AppRouter::routes() {
// Turns each entry of VELORAPAY_ROUTES into its enum value, so a route added to that macro also
// appears in this table and can be found by pageOf().
#define VELORAPAY_ROUTE_NAME(name, page) Route::Name::name,
  static const QList<Route::Name> table{VELORAPAY_ROUTES(VELORAPAY_ROUTE_NAME)};
#undef VELORAPAY_ROUTE_NAME
  return table;
}

QString AppRouter::pageOf(const QString& routeName) {
  for (Route::Name name : routes()) {
    // The route is built without arguments, just to ask for its name and page.
    const Route route{name, {}};
    if (route.routeName() == routeName)
      return route.page();
  }
  return {};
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
  // Only the top changes: the depth stays the same, and a later pop() shows the page that was
  // beneath.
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

void AppRouter::resetTo(const Route& route) {
  if (!accept(route))
    return;
  stack_ = {route};
  announce(Move::Reset);
}

// Must run after the stack has changed: moved carries the new top's name, and listeners to
// currentRouteChanged read the properties again from the stack.
void AppRouter::announce(Move move) {
  emit moved(move, currentRouteName());
  emit currentRouteChanged();
}
