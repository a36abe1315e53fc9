#include "presentation/components/tap_outside_clears_focus.h"

#include <QMouseEvent>

void TapOutsideClearsFocus::setField(QQuickItem* field) {
  if (field == field_)
    return;
  field_ = field;
  follow(field);
  emit fieldChanged();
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
