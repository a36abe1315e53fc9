// The credentials record comes back from the keychain, where another program may have put
// anything under our name. Reading it must never crash, and a record that reads must be
// written and read back to the same values.
#include "data/models/credentials_record.h"

#include <QString>
#include <cstddef>
#include <cstdint>

namespace {

bool sameValues(const CredentialsRecord& a, const CredentialsRecord& b) {
  return a.biometricsType == b.biometricsType && a.value == b.value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const std::optional<CredentialsRecord>& record :
       {CredentialsRecord::fromStoredForm(text), CredentialsRecord::fromJsonText(text)}) {
    if (!record)
      continue;
    const std::optional<CredentialsRecord> again = CredentialsRecord::fromStoredForm(record->toStoredForm());
    if (!again || !sameValues(*again, *record))
      __builtin_trap();
  }
  return 0;
}
