#pragma once

#include <QObject>

// What the transport saw of the session, told to whoever decides what follows: the
// transport itself never navigates.
class SessionEvents : public QObject {
  Q_OBJECT
public:
  enum class Expiry {
    Unlock,  // the session timed out: the stored credentials choose the way back in
    Restart, // the backend asks for a new sign-in: the start page decides again
  };
  Q_ENUM(Expiry)

  static SessionEvents& instance();

signals:
  void expired(SessionEvents::Expiry expiry);

private:
  SessionEvents() = default;
};
