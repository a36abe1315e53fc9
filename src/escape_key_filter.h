#pragma once

#include <QObject>

// The application's key bindings are the toolkit's defaults without Escape: no control,
// shortcut or popup reacts to it. Installed on the application object, because popups
// close on Escape through the shortcut map, which sees the key before any window does.
// Enter, Space, Tab and the arrow keys pass through untouched.
class EscapeKeyFilter : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
