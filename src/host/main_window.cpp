/*
 * Sizes the window for its screen, registers the services, then puts back the geometry and
 * maximised state kept in the preferences. While the window is visible and in its normal state,
 * moves and resizes are recorded; the close event writes the last normal rectangle rather than the
 * maximised one, so a window closed maximised still has its normal place in the next run.
 */
#include "main_window.h"

#include "platform/platform_services.h"
#include "platform/preferences.h"
#include "register_generated_plugins.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QScreen>
#include <algorithm>

namespace {
const QString GeometryKey = QStringLiteral("window_geometry");
const QString MaximizedKey = QStringLiteral("window_maximized");
constexpr int TitleBarHeight = 40;

// Reads "x,y,width,height". A missing or extra part, or one that is not a number, rejects the
// whole record. Only the form is checked: restoredGeometry turns down zero and negative sizes.
std::optional<QRect> parsedGeometry(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != 4)
    return std::nullopt;
  int values[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    values[i] = parts[i].trimmed().toInt(&ok);
    if (!ok)
      return std::nullopt;
  }
  return QRect(values[0], values[1], values[2], values[3]);
}
} // namespace

MainWindow::MainWindow(PlatformServices& registry) {
  setTitle(QStringLiteral("Velorapay"));
  setResizeMode(QQuickView::SizeRootObjectToView);
  const QSize available = screen() ? screen()->availableSize() : PreferredSize;
  setMinimumSize(MinimumSize.boundedTo(available));
  resize(initialSize(available));
  if (screen())
    setPosition(screen()->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  // Must come before the next line: this call registers the preferences that restore() and keep()
  // work with.
  RegisterGeneratedPlugins(registry, *this);
  preferences_ = registry.get<Preferences>(PlatformServices::Preferences);
  restore();
  const auto track = [this] {
    // One change can raise several of these signals; the comparison stops a repeat from pushing
    // the older rectangle out of previousNormalGeometry_.
    if (windowStates() == Qt::WindowNoState && isVisible() && geometry() != normalGeometry_) {
      previousNormalGeometry_ = normalGeometry_;
      normalGeometry_ = geometry();
    }
  };
  // If the current rectangle is already recorded as normal, it arrived ahead of the state change,
  // so the record goes back one step. Example: 100,100,1440,1002 is normal, 0,0,1920,1040 arrives
  // still marked normal, then the state turns maximised: 100,100,1440,1002 is kept.
  connect(this, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
    if (state != Qt::WindowNoState && normalGeometry_ == geometry() && previousNormalGeometry_.isValid())
      normalGeometry_ = previousNormalGeometry_;
  });
  // Qt.quit() (the Quit shortcut) only asks the engine, which a bare view leaves unheard; it
  // closes the window, as the window's own close does, so the geometry is kept and the program ends.
  connect(engine(), &QQmlEngine::quit, this, &QWindow::close, Qt::QueuedConnection);
  connect(this, &QWindow::xChanged, this, track);
  connect(this, &QWindow::yChanged, this, track);
  connect(this, &QWindow::widthChanged, this, track);
  connect(this, &QWindow::heightChanged, this, track);
}

QSize MainWindow::initialSize(const QSize& available) {
  // Leave a margin around the window so that it never starts covering the whole screen.
  constexpr double screenShare = 0.9;
  // On a 1366x768 area the height decides: 0.9 * 768 / 1002 is about 0.69, which gives 993x691.
  // The 1.0 keeps a large screen from enlarging the preferred size.
  const double scale = std::min({1.0, screenShare * available.width() / PreferredSize.width(),
                                 screenShare * available.height() / PreferredSize.height()});
  const QSize fitted(qRound(PreferredSize.width() * scale), qRound(PreferredSize.height() * scale));
  // The screen limit comes last, so it wins over the minimum on an area smaller than 960x668.
  return fitted.expandedTo(MinimumSize).boundedTo(available);
}

std::optional<QRect> MainWindow::restoredGeometry(const QRect& saved, const QList<QRect>& screens) {
  if (screens.isEmpty() || saved.width() <= 0 || saved.height() <= 0)
    return std::nullopt;
  const QRect titleBar(saved.topLeft(), QSize(saved.width(), std::min(TitleBarHeight, saved.height())));
  const QRect* home = nullptr;
  int largest = 0;
  for (const QRect& area : screens) {
    const QRect shared = titleBar.intersected(area);
    if (shared.width() * shared.height() > largest) {
      largest = shared.width() * shared.height();
      home = &area;
    }
  }
  const QRect& area = home ? *home : screens.first();
  const QSize size = saved.size().expandedTo(MinimumSize).boundedTo(area.size());
  QRect placed(home ? saved.topLeft() : area.center() - QPoint(size.width() / 2, size.height() / 2), size);
  // QRect::right() is left + width - 1, hence the + 1: in a 1920 wide area starting at 0, a 1440
  // wide window may start at 480 at most. The size is already bounded by the area, so the upper
  // limit cannot fall below the lower one, which std::clamp requires.
  placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() + 1 - size.width()));
  placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() + 1 - size.height()));
  return placed;
}

void MainWindow::bringForward(QWindow& window) {
  window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.requestActivate();
}

bool MainWindow::event(QEvent* event) {
  // Saved before the base class handles the close, while state and geometry are still as the user
  // left them.
  if (event->type() == QEvent::Close)
    keep();
  return QQuickView::event(event);
}

void MainWindow::restore() {
  if (!preferences_)
    return;
  const std::optional<QRect> saved = parsedGeometry(preferences_->value(GeometryKey).value_or(QString()));
  QList<QRect> screens;
  if (QScreen* primary = QGuiApplication::primaryScreen())
    screens << primary->availableGeometry();
  for (QScreen* other : QGuiApplication::screens())
    if (other != QGuiApplication::primaryScreen())
      screens << other->availableGeometry();
  if (saved) {
    if (const std::optional<QRect> placed = restoredGeometry(*saved, screens)) {
      setGeometry(*placed);
      // Set by hand, because the tracking is not connected yet and skips a hidden window anyway.
      normalGeometry_ = *placed;
    }
  }
  if (preferences_->value(MaximizedKey) == QLatin1String("1"))
    setWindowStates(Qt::WindowMaximized);
}

void MainWindow::keep() {
  if (!preferences_)
    return;
  // The current geometry stands in when nothing was restored or tracked.
  const QRect normal = normalGeometry_.isValid() ? normalGeometry_ : geometry();
  preferences_->setValue(GeometryKey, QStringLiteral("%1,%2,%3,%4")
                                          .arg(normal.x())
                                          .arg(normal.y())
                                          .arg(normal.width())
                                          .arg(normal.height()));
  preferences_->setValue(MaximizedKey, windowStates() & Qt::WindowMaximized ? QStringLiteral("1") : QStringLiteral("0"));
  preferences_->sync();
}
