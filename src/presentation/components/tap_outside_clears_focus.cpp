#include "presentation/components/tap_outside_clears_focus.h"

#include <QMouseEvent>
#include <QQuickWindow>

void TapOutsideClearsFocus::setField(QQuickItem* field) {
  if (field == field_)
    return;
  if (field_)
    disconnect(field_, nullptr, this, nullptr);
  field_ = field;
  if (field_)
    connect(field_, &QQuickItem::windowChanged, this, &TapOutsideClearsFocus::watchWindow);
  watchWindow(field_ ? field_->window() : nullptr);
  emit fieldChanged();
}

void TapOutsideClearsFocus::watchWindow(QQuickWindow* window) {
  if (window_)
    window_->removeEventFilter(this);
  window_ = window;
  if (window_)
    window_->installEventFilter(this);
}

bool TapOutsideClearsFocus::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && field_ && field_->hasActiveFocus()) {
    const QPointF scenePosition = static_cast<QMouseEvent*>(event)->scenePosition();
    const auto pressedOn = [&scenePosition](QQuickItem* item) {
      return item && item->isVisible() && item->contains(item->mapFromScene(scenePosition));
    };
    if (!pressedOn(field_) && !pressedOn(companion_))
      field_->setFocus(false);
  }
  return QObject::eventFilter(watched, event);
}
