#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// A press anywhere in the window outside `field` takes the keyboard focus away from the
// field while it has it, the way a click beside a text box ends its editing.
class TapOutsideClearsFocus : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* field READ field WRITE setField NOTIFY fieldChanged)

public:
  using QObject::QObject;

  QQuickItem* field() const { return field_; }
  void setField(QQuickItem* field);

signals:
  void fieldChanged();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void watchWindow(QQuickWindow* window);

  QPointer<QQuickItem> field_;
  QPointer<QQuickWindow> window_;
};
