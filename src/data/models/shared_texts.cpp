/*
 * Keeps a per-thread stack of scopes whose maps hand out shared texts and records.
 */
#include "data/models/shared_texts.h"

namespace {

thread_local SharedTexts* current = nullptr;

// Counted in UTF-8 bytes: 13 two-byte letters make 26 and are not shared.
constexpr std::size_t LongestShared = 24;

QString converted(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

SharedTexts::SharedTexts() : outer_(current) {
  current = this;
}

SharedTexts::~SharedTexts() {
  // Restores the enclosing scope, so nested scopes must end innermost first.
  current = outer_;
}

QString SharedTexts::text(std::string_view utf8) {
  return utf8.size() > LongestShared ? converted(utf8) : repeated(utf8);
}

QString SharedTexts::repeated(std::string_view utf8) {
  if (!current || utf8.empty())
    return converted(utf8);
  auto at = current->texts_.find(utf8);
  if (at == current->texts_.end())
    at = current->texts_.emplace(std::string(utf8), converted(utf8)).first;
  return at->second;
}

std::shared_ptr<const void>* SharedTexts::slot(std::string_view key) {
  if (!current)
    return nullptr;
  auto at = current->records_.find(key);
  if (at == current->records_.end())
    at = current->records_.emplace(std::string(key), nullptr).first;
  // Map elements keep their address on rehash, so the pointer survives insertions during make().
  return &at->second;
}
