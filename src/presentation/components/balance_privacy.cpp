/*
 * Shares one hidden flag between C++ and QML through a single static object.
 */
#include "presentation/components/balance_privacy.h"

#include <QJSEngine>

BalancePrivacy& BalancePrivacy::instance() {
  static BalancePrivacy privacy;
  return privacy;
}

BalancePrivacy* BalancePrivacy::create(QQmlEngine*, QJSEngine*) {
  BalancePrivacy* privacy = &instance();
  // The object is a function-local static, so the QML engine must not delete it.
  QJSEngine::setObjectOwnership(privacy, QJSEngine::CppOwnership);
  return privacy;
}

void BalancePrivacy::setHidden(bool hidden) {
  if (hidden_ == hidden)
    return;
  hidden_ = hidden;
  emit hiddenChanged();
}
