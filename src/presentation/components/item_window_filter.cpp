/*
 * Moves one event filter along with an item: windowChanged leads to watchWindow(), which leaves
 * the old window before joining the new one.
 */
#include "presentation/components/item_window_filter.h"

void ItemWindowFilter::follow(QQuickItem* item) {
  if (item_)
    disconnect(item_, nullptr, this, nullptr);
  item_ = item;
  if (item_)
    connect(item_, &QQuickItem::windowChanged, this, &ItemWindowFilter::watchWindow);
  // The signal reports later changes only, so the present window is taken here.
  watchWindow(item_ ? item_->window() : nullptr);
}

void ItemWindowFilter::watchWindow(QQuickWindow* window) {
  if (window_)
    window_->removeEventFilter(this);
  window_ = window;
  if (window_)
    window_->installEventFilter(this);
}
