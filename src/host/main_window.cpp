#include "main_window.h"

#include "register_generated_plugins.h"

#include <QScreen>
#include <algorithm>

MainWindow::MainWindow(PlatformServices& registry) {
  setTitle(QStringLiteral("Velorapay"));
  setResizeMode(QQuickView::SizeRootObjectToView);
  const QSize available = screen() ? screen()->availableSize() : PreferredSize;
  setMinimumSize(MinimumSize.boundedTo(available));
  resize(initialSize(available));
  if (screen())
    setPosition(screen()->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  RegisterGeneratedPlugins(registry, *this);
}

QSize MainWindow::initialSize(const QSize& available) {
  // Leave a margin around the window so that it never starts covering the whole screen.
  constexpr double screenShare = 0.9;
  const double scale = std::min({1.0, screenShare * available.width() / PreferredSize.width(),
                                 screenShare * available.height() / PreferredSize.height()});
  const QSize fitted(qRound(PreferredSize.width() * scale), qRound(PreferredSize.height() * scale));
  return fitted.expandedTo(MinimumSize).boundedTo(available);
}
