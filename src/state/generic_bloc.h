#pragma once

#include "utilities/state_holder.h"

#include <utility>
#include <variant>

// A view model's observable value. Only the toggle takes part in comparison, and every
// update flips it, so every update is published, even of an equal value.
template <class T> struct GenericInitialState {
  T data;
  bool toggle = false;
  bool operator==(const GenericInitialState& other) const { return toggle == other.toggle; }
};

template <class T> struct GenericUpdateState {
  T data;
  bool toggle = false;
  bool operator==(const GenericUpdateState& other) const { return toggle == other.toggle; }
};

template <class T> using GenericState = std::variant<GenericInitialState<T>, GenericUpdateState<T>>;

// Holder of one value of type T (use std::optional<X> for a value that may be absent).
template <class T> class GenericBloc : public StateHolder<GenericState<T>> {
public:
  explicit GenericBloc(T initial, QObject* parent = nullptr)
      : StateHolder<GenericState<T>>(GenericInitialState<T>{std::move(initial), false}, parent) {}

  const T& data() const {
    return std::visit([](const auto& s) -> const T& { return s.data; }, this->state());
  }
  bool toggle() const {
    return std::visit([](const auto& s) { return s.toggle; }, this->state());
  }

  void onUpdateData(T value) { this->publish(GenericUpdateState<T>{std::move(value), !toggle()}); }
};
