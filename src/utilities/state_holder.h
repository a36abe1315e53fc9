#pragma once

#include <QObject>
#include <utility>

// The signal half of every state holder. Templates cannot declare signals, so it lives here.
class StateHolderBase : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
signals:
  // Emitted synchronously, after the new state is in place; read it with state().
  void stateChanged();
};

// Holds one current state and publishes changes. State is a std::variant of the holder's
// state kinds; two states are equal when they are of the same kind and their comparison
// members are equal. A new state goes out only when it differs from the current one, except
// that the first publication always goes out.
template <class State> class StateHolder : public StateHolderBase {
public:
  explicit StateHolder(State initial, QObject* parent = nullptr)
      : StateHolderBase(parent), state_(std::move(initial)) {}

  const State& state() const { return state_; }

  // Calls f(state) after every publication, in subscription order, until the receiver (or
  // this holder) goes away.
  template <class F> QMetaObject::Connection subscribe(const QObject* receiver, F f) {
    return connect(
        this, &StateHolderBase::stateChanged, receiver, [this, f = std::move(f)] { f(state_); }, Qt::DirectConnection);
  }

protected:
  void publish(State next) {
    if (published_ && next == state_)
      return;
    state_ = std::move(next);
    published_ = true;
    emit stateChanged();
  }

private:
  State state_;
  bool published_ = false;
};
