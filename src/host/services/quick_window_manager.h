#pragma once

#include "platform/window_manager.h"

#include <QPointer>
#include <QQuickView>

// Manages the main window: it is ready to show once its view has loaded its page (or failed
// to, so that the user still sees a window rather than none).
class QuickWindowManager : public WindowManager {
  Q_OBJECT
public:
  explicit QuickWindowManager(QQuickView& view, QObject* parent = nullptr);

  QCoro::Task<void> ensureInitialized() override;
  void waitUntilReadyToShow(std::function<void()> callback) override;
  void show() override;
  void focus() override;

private:
  QPointer<QQuickView> view_;
};
