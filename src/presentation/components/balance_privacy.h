#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Whether the window hides the user's amounts (balances, their dollar values, the total and
// the shares), for a glance over the shoulder. Kept in memory for the run; every page that
// shows an amount shows `mask` instead while `hidden` holds.
class BalancePrivacy : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool hidden READ hidden WRITE setHidden NOTIFY hiddenChanged)
  Q_PROPERTY(QString mask READ mask CONSTANT)

public:
  static BalancePrivacy& instance();
  static BalancePrivacy* create(QQmlEngine*, QJSEngine*);

  bool hidden() const { return hidden_; }
  void setHidden(bool hidden);
  Q_INVOKABLE void toggle() { setHidden(!hidden_); }
  // What stands in for an amount while amounts are hidden.
  static QString mask() { return QStringLiteral("••••"); }

signals:
  void hiddenChanged();

private:
  BalancePrivacy() = default;
  bool hidden_ = false;
};
