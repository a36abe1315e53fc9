#pragma once

#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

// While one lives on a thread, the texts that replies read on that thread and that repeat (a
// coin's name, a category, a network, an explorer's link before the id) share one QString
// instead of each record holding a copy: a long history holds a few dozen distinct short
// texts in hundreds of thousands of places. The texts are forgotten when it ends, so nothing
// outlives the reply it was read from (the records made from them live on with the rows
// that hold them). It keeps its own copy of each text it looks up by: a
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
  // One T for every record read in this scope with the same key (the texts it is made of,
  // led by a name of the caller's kind of T), made by make() the first time; outside a scope,
  // a T of its own each time.
  template <class T, class Make> static std::shared_ptr<const T> shared(std::string_view key, Make make) {
    std::shared_ptr<const void>* held = slot(key);
    if (held && *held)
      return std::static_pointer_cast<const T>(*held);
    std::shared_ptr<const T> made = std::make_shared<const T>(make());
    if (held)
      *held = made;
    return made;
  }

private:
  // The scope's place for the key's record (empty the first time), or null outside a scope.
  static std::shared_ptr<const void>* slot(std::string_view key);

  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, QString, Hash, std::equal_to<>> texts_;
  std::unordered_map<std::string, std::shared_ptr<const void>, Hash, std::equal_to<>> records_;
  SharedTexts* outer_;
};
