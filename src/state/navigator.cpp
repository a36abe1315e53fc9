/*
 * Keeps the one registered Navigator and lets callers replace the top route without holding a
 * reference to it.
 */
#include "state/navigator.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcNavigator, "velorapay.navigator")

namespace {
// A QPointer turns null when the navigator is destroyed, so instance() then returns null instead
// of a dangling pointer.
QPointer<Navigator>& registeredNavigator() {
  static QPointer<Navigator> navigator;
  return navigator;
}
} // namespace

Navigator* Navigator::instance() {
  return registeredNavigator().data();
}
void Navigator::setInstance(Navigator* navigator) {
  registeredNavigator() = navigator;
}

void Navigator::replaceTop(const Route& route) {
  if (Navigator* navigator = instance())
    navigator->replace(route);
  else
    qCWarning(lcNavigator) << "no router to open" << route.routeName();
}
