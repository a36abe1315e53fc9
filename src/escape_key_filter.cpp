#include "escape_key_filter.h"

#include <QKeyEvent>

bool EscapeKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
  case QEvent::ShortcutOverride:
  case QEvent::KeyPress:
  case QEvent::KeyRelease:
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      // Accepting the override keeps the shortcut map from firing an Escape shortcut;
      // returning true keeps the key itself from every item.
      event->accept();
      return true;
    }
    break;
  default:
    break;
  }
  return QObject::eventFilter(watched, event);
}
