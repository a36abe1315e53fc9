#pragma once

#include "data/models/session.h"
#include "utilities/state_holder.h"

#include <memory>
#include <variant>

// Session states compare by the identity of the session object, never by its contents: a
// newly read session is news even when it reads the same.
struct SessionInitial {
  std::shared_ptr<const Session> session;
  bool operator==(const SessionInitial&) const = default;
};

struct SessionUpdated {
  std::shared_ptr<const Session> session;
  bool operator==(const SessionUpdated&) const = default;
};

using SessionState = std::variant<SessionInitial, SessionUpdated>;

// The signed-in user's current session, shared read-only by every page. It starts with the
// empty session; every reply that carries a session replaces it. In the program only the
// current UserSession publishes to it.
class SessionCubit : public StateHolder<SessionState> {
  Q_OBJECT
public:
  explicit SessionCubit(QObject* parent = nullptr);

  // Never null.
  const std::shared_ptr<const Session>& sharedSession() const;
  const Session& session() const { return *sharedSession(); }

  // Publishing the object the holder already has does nothing.
  void onUpdateSession(std::shared_ptr<const Session> session);
  // A freshly read session: always published.
  void onUpdateSession(Session session);
};
