#include "presentation/components/tab_fence.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace {
// The control inside `scope` that Tab (forward) or Shift+Tab moves to from `from`; null when
// the scope holds none.
QQuickItem* nextInside(QQuickItem* scope, QQuickItem* from, bool forward) {
  QQuickItem* start = from ? from : scope;
  // The focus chain is a ring over the whole window; one round is enough to find the scope's
  // next control or to learn that it has none.
  QQuickItem* first = nullptr;
  for (QQuickItem* item = start->nextItemInFocusChain(forward); item; item = item->nextItemInFocusChain(forward)) {
    if (scope->isAncestorOf(item))
      return item;
    if (item == first || item == start)
      return nullptr;
    if (!first)
      first = item;
  }
  return nullptr;
}
} // namespace

void TabFence::setScope(QQuickItem* scope) {
  if (scope == followed())
    return;
  follow(scope);
  emit scopeChanged();
}

bool TabFence::eventFilter(QObject* watched, QEvent* event) {
  QQuickWindow* window = watchedWindow();
  QQuickItem* scope = followed();
  if (event->type() == QEvent::KeyPress && scope && scope->isVisible() && watched == window) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    if (tab && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      const bool forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
      if (QQuickItem* next = nextInside(scope, window->activeFocusItem(), forward))
        next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}
