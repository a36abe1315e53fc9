#include "data/models/shared_texts.h"

#include <functional>

namespace {

thread_local SharedTexts* current = nullptr;

// Longer texts (addresses, transaction ids, links) rarely repeat.
constexpr std::size_t LongestShared = 24;

QString converted(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

SharedTexts::SharedTexts() : outer_(current) {
  current = this;
}

SharedTexts::~SharedTexts() {
  current = outer_;
}

QString SharedTexts::text(std::string_view utf8) {
  if (!current || utf8.empty() || utf8.size() > LongestShared)
    return converted(utf8);
  // One slot per hash: a text that misses replaces the slot's text, so the table never grows.
  Slot& slot = current->slots_[std::hash<std::string_view>{}(utf8) % current->slots_.size()];
  if (slot.utf8 != utf8) {
    slot.utf8 = utf8;
    slot.text = converted(utf8);
  }
  return slot.text;
}
