#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// What the appearance card shows and changes: the themes on offer (as English keys) and the
// one chosen, kept in the preference store and applied at once through the theme holder.
class AppearanceCardState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QStringList labels READ labels CONSTANT)
  Q_PROPERTY(int chosen READ chosen NOTIFY chosenChanged)

public:
  using QObject::QObject;

  static QStringList labels();
  int chosen() const; // index into labels
  Q_INVOKABLE void choose(int index);

signals:
  void chosenChanged();
};
