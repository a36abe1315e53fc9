#pragma once

#include <QObject>

// Return and Enter press the focused button as Space does, the way buttons answer the keyboard
// on the Linux desktop; Qt Quick's own buttons answer only Space. Every kind of button (push
// buttons, links, switches, check boxes, tabs, cards) gets it from this one place. Installed
// on the application object; keys for anything that is not a button pass through untouched.
class ReturnKeyFilter : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
