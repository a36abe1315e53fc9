#pragma once

#include <QList>
#include <QQuickView>
#include <QRect>
#include <QSize>
#include <optional>

class PlatformServices;
class Preferences;

// The one main window: it embeds the QML engine that runs the application logic and owns
// the platform services it registers. It stays hidden until the application shows it. It
// comes back where the user left it: size, position and maximised state are kept in the
// preference store when it closes.
class MainWindow : public QQuickView {
  Q_OBJECT
public:
  static constexpr QSize DesignCanvas{1920, 1336};
  static constexpr QSize PreferredSize{1440, 1002};
  static constexpr QSize MinimumSize{960, 668};

  explicit MainWindow(PlatformServices& registry);

  // The preferred size, shrunk with the canvas's proportions to fit the given screen area.
  static QSize initialSize(const QSize& available);
  // Where a window kept at `saved` goes on screens whose available areas are `screens` (the
  // primary first): where it was when its title bar is still on a screen, moved and shrunk to
  // fit that screen; otherwise centred on the primary screen. Nothing for an unusable record.
  static std::optional<QRect> restoredGeometry(const QRect& saved, const QList<QRect>& screens);
  // Shows the window, out of the taskbar if minimised, in front and with the focus.
  static void bringForward(QWindow& window);

protected:
  bool event(QEvent* event) override;

private:
  void restore();
  void keep();

  Preferences* preferences_ = nullptr;
  // The last geometry seen while neither maximised nor minimised, and the one before it: some
  // platforms move the window to its maximised place before they report the new state.
  QRect normalGeometry_;
  QRect previousNormalGeometry_;
};
