#pragma once

#include <QString>
#include <array>
#include <string_view>

// While one lives on a thread, the short texts that replies read on that thread repeat (a
// coin's name, a category, a network) share one QString instead of each record holding a
// copy: a long history holds a few dozen distinct short texts in thousands of places. The
// texts are forgotten when it ends, so nothing outlives the reply it was read from; the
// views it keeps point into that reply's parsed document, which must outlive it.
class SharedTexts {
public:
  SharedTexts();
  ~SharedTexts();
  SharedTexts(const SharedTexts&) = delete;
  SharedTexts& operator=(const SharedTexts&) = delete;

  // The UTF-8 text as a QString, shared with the same text read before in this scope.
  static QString text(std::string_view utf8);

private:
  struct Slot {
    std::string_view utf8;
    QString text;
  };

  std::array<Slot, 256> slots_;
  SharedTexts* outer_;
};
