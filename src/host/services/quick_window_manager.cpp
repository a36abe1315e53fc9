/*
 * Shows, focuses and waits for a view it does not own. The guarded pointer turns null when the
 * view is destroyed, and the methods that use it then do nothing.
 */
#include "services/quick_window_manager.h"

#include <QTimer>

namespace {
bool hasLoaded(const QQuickView& view) {
  return view.status() == QQuickView::Ready || view.status() == QQuickView::Error;
}
} // namespace

QuickWindowManager::QuickWindowManager(QQuickView& view, QObject* parent) : WindowManager(parent), view_(&view) {}

// The view exists before the application logic starts; nothing is left to set up.
QCoro::Task<void> QuickWindowManager::ensureInitialized() {
  co_return;
}

void QuickWindowManager::waitUntilReadyToShow(std::function<void()> callback) {
  if (!view_)
    return;
  if (hasLoaded(*view_)) {
    // Deferred to the event loop, so the callback never runs before this method returns.
    QTimer::singleShot(0, this, std::move(callback));
    return;
  }
  // Shared with the lambda so that it can disconnect itself and call back only once.
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = connect(view_, &QQuickView::statusChanged, this, [this, connection, callback = std::move(callback)] {
    if (!view_ || !hasLoaded(*view_))
      return;
    disconnect(*connection);
    callback();
  });
}

void QuickWindowManager::show() {
  if (view_)
    view_->show();
}

void QuickWindowManager::focus() {
  if (view_)
    view_->requestActivate();
}
