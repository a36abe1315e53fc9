#pragma once

#include <QObject>

// What the transport saw of the session, told to whoever decides what follows: the
// transport itself never navigates. Each repository has its own, so a report reaches only the
// sessions of the application whose request saw it.
class SessionEvents : public QObject {
  Q_OBJECT
public:
  enum class Expiry {
    Unlock,  // the session timed out: the stored credentials choose the way back in
    Restart, // the backend asks for a new sign-in: the start page decides again
  };
  Q_ENUM(Expiry)

  using QObject::QObject;

signals:
  void expired(SessionEvents::Expiry expiry);
};
