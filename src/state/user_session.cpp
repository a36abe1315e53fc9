#include "state/user_session.h"

UserSession::UserSession(quint64 serial, QObject* parent) : QObject(parent), serial_(serial) {}

UserSession::~UserSession() {
  while (!kept_.empty())
    kept_.pop_back();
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
