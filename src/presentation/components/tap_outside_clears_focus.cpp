/*
 * Watches mouse presses in the field's window and drops the field's focus when one lands outside.
 * It only observes: the event goes on to the base filter, so the pressed item still gets it.
 */
#include "presentation/components/tap_outside_clears_focus.h"

#include <QMouseEvent>

void TapOutsideClearsFocus::setField(QQuickItem* field) {
  if (field == followed())
    return;
  follow(field);
  emit fieldChanged();
}

bool TapOutsideClearsFocus::eventFilter(QObject* watched, QEvent* event) {
  QQuickItem* field = followed();
  if (event->type() == QEvent::MouseButtonPress && field && field->hasActiveFocus()) {
    const QPointF scenePosition = static_cast<QMouseEvent*>(event)->scenePosition();
    // contains() expects the item's own coordinates, hence the mapping from the scene. A null or
    // invisible item counts as not pressed.
    const auto pressedOn = [&scenePosition](QQuickItem* item) {
      return item && item->isVisible() && item->contains(item->mapFromScene(scenePosition));
    };
    if (!pressedOn(field) && !pressedOn(companion_))
      field->setFocus(false);
  }
  return QObject::eventFilter(watched, event);
}
