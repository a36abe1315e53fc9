#pragma once

#include <QJSValue>
#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class QWindow;

// The scaling of the 1920 × 1336 design canvas to the window. One for the process: the main
// window feeds it its size, and every scaled length (w, h, r, sp, sw) is read from it.
class ScreenScale : public QObject {
  Q_OBJECT

public:
  static constexpr double designWidth = 1920;
  static constexpr double designHeight = 1336;

  static ScreenScale& instance();

  QSizeF size() const { return size_; }
  void setSize(const QSizeF& size);
  // Follows the window's logical size from now on.
  void trackWindow(QWindow& window);

  double widthFactor() const { return size_.width() / designWidth; }
  double heightFactor() const { return size_.height() / designHeight; }
  double radiusFactor() const { return std::min(widthFactor(), heightFactor()); }

  double w(double n) const { return n * widthFactor(); }
  double h(double n) const { return n * heightFactor(); }
  double r(double n) const { return n * radiusFactor(); }
  double sp(double n) const { return n * widthFactor(); } // font sizes follow the width
  double sw(double n) const { return n * size_.width(); }

signals:
  void sizeChanged();

private:
  ScreenScale() = default;
  QSizeF size_{designWidth, designHeight};
};

// The scaled units as views use them: `width: Scaled.w(134)`, `font.pixelSize: Scaled.sp(48)`.
// The units are properties holding functions, so a binding that calls one is evaluated
// again whenever the window is resized. (Not "Scale": QtQuick's Scale transform would take
// that name in every file that imports QtQuick.)
class Scaled : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(double width READ width NOTIFY sizeChanged)
  Q_PROPERTY(double height READ height NOTIFY sizeChanged)
  Q_PROPERTY(double widthFactor READ widthFactor NOTIFY sizeChanged)
  Q_PROPERTY(double heightFactor READ heightFactor NOTIFY sizeChanged)
  Q_PROPERTY(double radiusFactor READ radiusFactor NOTIFY sizeChanged)
  Q_PROPERTY(QJSValue w READ w NOTIFY sizeChanged)
  Q_PROPERTY(QJSValue h READ h NOTIFY sizeChanged)
  Q_PROPERTY(QJSValue r READ r NOTIFY sizeChanged)
  Q_PROPERTY(QJSValue sp READ sp NOTIFY sizeChanged)
  Q_PROPERTY(QJSValue sw READ sw NOTIFY sizeChanged)

public:
  // Owned by the engine it serves.
  explicit Scaled(QJSEngine& engine);
  static Scaled* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

  double width() const { return ScreenScale::instance().size().width(); }
  double height() const { return ScreenScale::instance().size().height(); }
  double widthFactor() const { return ScreenScale::instance().widthFactor(); }
  double heightFactor() const { return ScreenScale::instance().heightFactor(); }
  double radiusFactor() const { return ScreenScale::instance().radiusFactor(); }
  QJSValue w() const { return w_; }
  QJSValue h() const { return h_; }
  QJSValue r() const { return r_; }
  QJSValue sp() const { return sp_; }
  QJSValue sw() const { return sw_; }

signals:
  void sizeChanged();

private:
  QJSValue w_;
  QJSValue h_;
  QJSValue r_;
  QJSValue sp_;
  QJSValue sw_;
};
