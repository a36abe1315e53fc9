#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The lookup as views see it: `text: I18n.t("Dashboard")`. `t` is a property holding a
// function, so a binding that calls it depends on it and is evaluated again whenever the
// locale changes; views re-read every text at once, the way a rebuilt screen would.
class I18n : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QJSValue t READ t NOTIFY localeChanged)
  Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
  Q_PROPERTY(bool isRightToLeft READ isRightToLeft NOTIFY localeChanged)

public:
  // Owned by the engine it serves.
  explicit I18n(QJSEngine& engine);
  static I18n* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

  QJSValue t() const { return t_; }
  QString locale() const; // "ar_AE": the exact form screens compare against
  bool isRightToLeft() const;

  Q_INVOKABLE QString lookup(const QString& key) const;

signals:
  void localeChanged();

private:
  QJSValue t_;
};
