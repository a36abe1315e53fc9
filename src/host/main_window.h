#pragma once

#include <QQuickView>
#include <QSize>

class PlatformServices;

// The one main window: it embeds the QML engine that runs the application logic and owns
// the platform services it registers. It stays hidden until the application shows it.
class MainWindow : public QQuickView {
  Q_OBJECT
public:
  static constexpr QSize DesignCanvas{1920, 1336};
  static constexpr QSize PreferredSize{1440, 1002};
  static constexpr QSize MinimumSize{960, 668};

  explicit MainWindow(PlatformServices& registry);

  // The preferred size, shrunk with the canvas's proportions to fit the given screen area.
  static QSize initialSize(const QSize& available);
};
