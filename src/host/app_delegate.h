#pragma once

#include <QObject>

class QGuiApplication;

// The application object's delegate: the program has no shutdown path of its own, so
// closing its last (and only) window ends it.
class AppDelegate : public QObject {
  Q_OBJECT
public:
  explicit AppDelegate(QGuiApplication& application);

  static constexpr bool applicationShouldTerminateAfterLastWindowClosed() { return true; }
};
