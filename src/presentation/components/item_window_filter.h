#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// Base of the helpers that act on the events of the window an item is shown in: it follows
// the item from window to window and filters that window's events; the helper's eventFilter
// says what to do with them.
class ItemWindowFilter : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
public:
  using QObject::QObject;

protected:
  // Follows `item` (none when null) to whichever window it is in.
  void follow(QQuickItem* item);
  QQuickItem* followed() const { return item_; }
  QQuickWindow* watchedWindow() const { return window_; }

private:
  void watchWindow(QQuickWindow* window);

  QPointer<QQuickItem> item_;
  QPointer<QQuickWindow> window_;
};
