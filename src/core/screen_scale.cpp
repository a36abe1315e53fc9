/*
 * Keeps the tracked window's size in one shared object and gives QML functions that multiply
 * numbers by its factors. A resize goes through setSize, and Scaled repeats the resulting signal.
 */
#include "core/screen_scale.h"

#include <QJSEngine>
#include <QWindow>

ScreenScale& ScreenScale::instance() {
  static ScreenScale scale;
  return scale;
}

void ScreenScale::setSize(const QSizeF& size) {
  // A size with no width or height is dropped, so the last usable one stays.
  if (size == size_ || size.isEmpty())
    return;
  size_ = size;
  emit sizeChanged();
}

void ScreenScale::trackWindow(QWindow& window) {
  const auto follow = [this, &window] { setSize(window.size()); };
  connect(&window, &QWindow::widthChanged, this, follow);
  connect(&window, &QWindow::heightChanged, this, follow);
  // The signals tell only of later changes, so the present size is taken here.
  follow();
}

namespace {
// A unit is a function of the design number; it reads the factor through the singleton, so
// the engine records the dependency as well.
QJSValue unit(QJSEngine& engine, QObject* scale, const char* body) {
  const QJSValue bind = engine.evaluate(
      QStringLiteral("(function (scale) { return function (n) { return %1; }; })").arg(QLatin1String(body)));
  return bind.call({engine.newQObject(scale)});
}
} // namespace

// The engine as parent keeps the script collector from deleting this object once unit wraps it.
Scaled::Scaled(QJSEngine& engine) : QObject(&engine) {
  w_ = unit(engine, this, "n * scale.widthFactor");
  h_ = unit(engine, this, "n * scale.heightFactor");
  r_ = unit(engine, this, "n * scale.radiusFactor");
  sp_ = unit(engine, this, "n * scale.widthFactor");
  sw_ = unit(engine, this, "n * scale.width");
  connect(&ScreenScale::instance(), &ScreenScale::sizeChanged, this, &Scaled::sizeChanged);
}

Scaled* Scaled::create(QQmlEngine*, QJSEngine* jsEngine) {
  return new Scaled(*jsEngine);
}
