#pragma once

#include "presentation/screens/page_state.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

// A settings card of fixed choices, shown as English keys, one of them chosen. Each kind says
// what its choices are, which one holds and how a new one is put in force.
class ChoiceCardState : public PageState {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made as one of its kinds")
  Q_PROPERTY(QStringList labels READ labels CONSTANT)
  Q_PROPERTY(int chosen READ chosen NOTIFY chosenChanged)

public:
  using PageState::PageState;

  virtual QStringList labels() const = 0;
  virtual int chosen() const = 0; // index into labels
  // Puts the choice at `index` in force; an index out of range or the one chosen does nothing.
  Q_INVOKABLE void choose(int index);

signals:
  void chosenChanged();

protected:
  virtual void apply(int index) = 0;
};
