#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <functional>

class WindowManager : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  virtual QCoro::Task<void> ensureInitialized() = 0;
  // Calls back once the window can be shown.
  virtual void waitUntilReadyToShow(std::function<void()> callback) = 0;
  virtual void show() = 0;
  virtual void focus() = 0;
};
