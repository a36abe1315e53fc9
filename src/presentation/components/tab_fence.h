#pragma once

#include "presentation/components/item_window_filter.h"

#include <QtQml/qqmlregistration.h>

// Keeps Tab and Shift+Tab inside `scope` while it is set: from its last control the focus
// comes round to its first, and back, and never reaches what lies beneath it. A modal dialog
// drawn as an item of its page (see DialogHost) needs it; Qt Quick's own popups fence
// themselves.
class TabFence : public ItemWindowFilter {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* scope READ scope WRITE setScope NOTIFY scopeChanged)

public:
  using ItemWindowFilter::ItemWindowFilter;

  QQuickItem* scope() const { return scope_; }
  void setScope(QQuickItem* scope);

  // The control inside `scope` that Tab (forward) or Shift+Tab moves to from `from`; null
  // when the scope holds none.
  static QQuickItem* nextInside(QQuickItem* scope, QQuickItem* from, bool forward);

signals:
  void scopeChanged();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QPointer<QQuickItem> scope_;
};
