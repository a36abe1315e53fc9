#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class Repository;

// The requests an owner has made, numbered: a newer request makes the older ones stale, so
// a reply that arrives late or out of order is dropped instead of overwriting newer state.
class RequestGenerations {
public:
  quint64 next() { return ++current_; }
  bool isCurrent(quint64 generation) const { return generation == current_; }
  // Every request in flight becomes stale.
  void dropAll() { ++current_; }

private:
  quint64 current_ = 0;
};

// A view-model coroutine's hold on what it works for. Made before the first co_await; after
// every co_await the coroutine tests it (`if (!guard) co_return;`) before it touches its
// owner, navigation, toasts or the session: it is still wanted while its owner lives, its
// request is the owner's newest (when it took a generation), and the session of the repository
// it works through has not ended since it began.
class CoroutineGuard {
public:
  CoroutineGuard(QObject* owner, const Repository& repository, RequestGenerations* generations = nullptr);
  // For a coroutine that never reaches the backend and whose owner a page holds: the end of a
  // session takes the page, and the owner with it.
  explicit CoroutineGuard(QObject* owner) : owner_(owner), generations_(nullptr) {}

  bool stillWanted() const;
  explicit operator bool() const { return stillWanted(); }

private:
  QPointer<QObject> owner_;
  RequestGenerations* generations_; // lives inside the owner: read only while the owner does
  quint64 generation_ = 0;
  std::shared_ptr<const quint64> currentSession_; // outlives the repository
  quint64 session_ = 0;
};
