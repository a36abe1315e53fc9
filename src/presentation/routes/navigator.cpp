/*
 * Holds the Navigator that instance() gives out; the QPointer turns null when that object is
 * destroyed, so callers get null and not a dangling pointer.
 */
#include "presentation/routes/navigator.h"

#include <QPointer>

namespace {
QPointer<Navigator>& slot() {
  static QPointer<Navigator> navigator;
  return navigator;
}
} // namespace

Navigator* Navigator::instance() { return slot().data(); }
void Navigator::setInstance(Navigator* navigator) { slot() = navigator; }
