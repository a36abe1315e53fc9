#pragma once

#include "platform/secure_store.h"

#include <QHash>

// The secure store: the desktop keychain through the Secret Service (QtKeychain), under the
// service name "velorapay". QtKeychain's plain-file fallback stays off: when the keychain
// cannot be reached or refuses, the values written are kept in this process's memory for the
// rest of the run, never on disk, and one line (without any value) says so.
//
// Each entry is read from the keychain once: this process is the only writer of its entries,
// so it keeps what it read or wrote in memory and writes through. The session cookie goes
// with every command, and a keychain read is a D-Bus round trip.
class KeychainSecureStore : public SecureStore {
  Q_OBJECT
public:
  explicit KeychainSecureStore(QObject* parent = nullptr);

  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<void> write(QString key, QString value) override;

private:
  void reportUnavailable(const QString& reason);

  // The entries as last read or written (nullopt: none in the keychain).
  QHash<QString, std::optional<QString>> known_;
  quint64 writes_ = 0;
  bool reportedUnavailable_ = false;
};
