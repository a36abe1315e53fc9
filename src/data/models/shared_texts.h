#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>

// While one lives on a thread, the texts that replies read on that thread and that repeat (a
// coin's name, a category, a network, an explorer's link before the id) share one QString
// instead of each record holding a copy: a long history holds a few dozen distinct short
// texts in hundreds of thousands of places. The texts are forgotten when it ends, so nothing
// outlives the reply it was read from. It keeps its own copy of each text it looks up by: a
// reader may hand it a part of a text it made itself, which goes before the scope does.
class SharedTexts {
public:
  SharedTexts();
  ~SharedTexts();
  SharedTexts(const SharedTexts&) = delete;
  SharedTexts& operator=(const SharedTexts&) = delete;

  // The UTF-8 text as a QString, shared with the same text read before in this scope when
  // it is short: longer texts (addresses, transaction ids, links) rarely repeat.
  static QString text(std::string_view utf8);
  // The same for a text its reader knows to repeat, however long.
  static QString repeated(std::string_view utf8);

private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, QString, Hash, std::equal_to<>> texts_;
  SharedTexts* outer_;
};
