#pragma once

#include "presentation/components/item_window_filter.h"

#include <QtQml/qqmlregistration.h>

// A press anywhere in the window outside `field` takes the keyboard focus away from the
// field while it has it, the way a click beside a text box ends its editing. A press on the
// field's `companion` (such as its suggestion list) counts as inside.
class TapOutsideClearsFocus : public ItemWindowFilter {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* field READ field WRITE setField NOTIFY fieldChanged)
  Q_PROPERTY(QQuickItem* companion MEMBER companion_ NOTIFY companionChanged)

public:
  using ItemWindowFilter::ItemWindowFilter;

  QQuickItem* field() const { return followed(); }
  void setField(QQuickItem* field);

signals:
  void fieldChanged();
  void companionChanged();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QPointer<QQuickItem> companion_;
};
