#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class MyApp;

// What a page (or a part of one) holds, made by QML with it. Once QML has placed it, before any
// binding reads it, it takes what it needs from the application of its window (attach). A page
// loaded on its own, outside a window that has an application, gets none and stays empty.
class PageState : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ANONYMOUS

public:
  using QObject::QObject;

  void classBegin() override;
  void componentComplete() override {}

protected:
  virtual void attach(MyApp& app) = 0;
};
