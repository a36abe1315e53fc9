#include "return_key_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
bool isReturn(const QKeyEvent& key) {
  const Qt::KeyboardModifiers others = key.modifiers() & ~Qt::KeypadModifier;
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && others == Qt::NoModifier;
}

QQuickItem* focusedButton(QObject* watched) {
  auto* window = qobject_cast<QQuickWindow*>(watched);
  QQuickItem* item = window ? window->activeFocusItem() : nullptr;
  return item && item->isEnabled() && item->inherits("QQuickAbstractButton") ? item : nullptr;
}
} // namespace

bool ReturnKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
    return QObject::eventFilter(watched, event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (!isReturn(key) || !focusedButton(watched))
    return QObject::eventFilter(watched, event);
  // The button is given Space instead, so that it goes down and comes up (and is clicked, or
  // toggled) exactly as it does for Space. A held key clicks once.
  if (!key.isAutoRepeat()) {
    QKeyEvent space(key.type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(watched, &space);
  }
  return true;
}
