#include "services/primary_screen_info.h"

#include <QGuiApplication>
#include <QScreen>

// Without a screen (all monitors unplugged) there is nothing to measure.
QSizeF PrimaryScreenInfo::availableSize() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? QSizeF(screen->availableSize()) : QSizeF();
}

qreal PrimaryScreenInfo::devicePixelRatio() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->devicePixelRatio() : 1.0;
}
