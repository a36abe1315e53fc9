#include "state/session_cubit.h"

SessionCubit::SessionCubit(QObject* parent)
    : StateHolder<SessionState>(SessionInitial{std::make_shared<const Session>()}, parent) {}

const std::shared_ptr<const Session>& SessionCubit::sharedSession() const {
  return std::visit([](const auto& s) -> const std::shared_ptr<const Session>& { return s.session; }, state());
}

void SessionCubit::onUpdateSession(std::shared_ptr<const Session> session) {
  // A missing session is published as a new empty one rather than left for pages to trip on.
  publish(SessionUpdated{session ? std::move(session) : std::make_shared<const Session>()});
}

void SessionCubit::onUpdateSession(Session session) {
  onUpdateSession(std::make_shared<const Session>(std::move(session)));
}
