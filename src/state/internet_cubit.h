#pragma once

#include "state/state_holder.h"

#include <variant>

struct InternetInitial {
  bool connected = true;
  bool operator==(const InternetInitial&) const = default;
};

using InternetState = std::variant<InternetInitial>;

// Connectivity as offered to the whole tree: connected, and never changed. The connectivity
// guard watches the platform's connectivity service itself.
class InternetCubit : public StateHolder<InternetState> {
  Q_OBJECT
public:
  explicit InternetCubit(QObject* parent = nullptr) : StateHolder<InternetState>(InternetInitial{}, parent) {}
  bool connected() const { return std::get<InternetInitial>(state()).connected; }
};
