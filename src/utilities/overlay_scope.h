#pragma once

#include "utilities/ui_services.h"

// Shows an overlay (the busy overlay unless told otherwise) for as long as it lives, and
// closes exactly that overlay when it goes: overlapping operations never close each
// other's, and an early return or an exception closes it as well.
class OverlayScope {
public:
  explicit OverlayScope(UiServices::OverlayKind kind = UiServices::OverlayKind::Busy, const QVariantMap& data = {})
      : id_(UiServices::instance().openOverlay(kind, data)) {}
  ~OverlayScope() { close(); }
  OverlayScope(const OverlayScope&) = delete;
  OverlayScope& operator=(const OverlayScope&) = delete;

  // Closes the overlay before the scope ends (a dialog that must appear without it).
  void close() {
    if (id_)
      UiServices::instance().closeOverlay(id_);
    id_ = 0;
  }

private:
  int id_;
};
