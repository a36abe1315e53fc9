// The stored contact list is an account parameter any client may have written. Decoding it
// must never crash, and what decodes must come back the same after the client writes it.
#include "presentation/screens/contacts/contacts_model.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const std::optional<ContactList> list = ContactList::decode(text);
  if (!list)
    return 0;
  const std::optional<ContactList> again = ContactList::decode(list->encode());
  if (!again || again->entries() != list->entries())
    __builtin_trap();
  return 0;
}
