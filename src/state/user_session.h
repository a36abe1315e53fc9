#pragma once

#include <QObject>

// What one session of one account shares among its pages. The application replaces it at
// every session boundary (sign-in, sign-out, a resume that does not return to a living
// dashboard), so nothing one account's pages shared can reach the next account's pages,
// and a coroutine that began in an earlier session can tell that it has ended.
class UserSession : public QObject {
  Q_OBJECT
public:
  explicit UserSession(quint64 serial, QObject* parent = nullptr) : QObject(parent), serial_(serial) {}

  // Counts the sessions of this run, from 1.
  quint64 serial() const { return serial_; }

private:
  quint64 serial_;
};
