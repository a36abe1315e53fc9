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

  QQuickItem* scope() const { return followed(); }
  void setScope(QQuickItem* scope);

signals:
  void scopeChanged();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
