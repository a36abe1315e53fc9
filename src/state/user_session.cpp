/*
 * Forwards account records until the session ends, and signals a token or cover change only when
 * the value differs.
 */
#include "state/user_session.h"

#include "state/session_cubit.h"

UserSession::UserSession(quint64 serial, SessionCubit& records, QObject* parent)
    : QObject(parent), serial_(serial), records_(records) {}

UserSession::~UserSession() {
  // A vector does not promise the order in which it destroys its elements, so the last made is
  // popped first.
  while (!kept_.empty())
    kept_.pop_back();
}

void UserSession::publish(Session record) {
  if (!ended_)
    records_.onUpdateSession(std::move(record));
}

void UserSession::setPushToken(const QString& token) {
  if (pushToken_ == token)
    return;
  pushToken_ = token;
  emit pushTokenChanged();
}

void UserSession::setCovered(bool covered) {
  if (covered_ == covered)
    return;
  covered_ = covered;
  emit coveredChanged();
}
