#pragma once

#include "platform/secure_store.h"

#include <QHash>

// The secure store: the desktop keychain through the Secret Service (QtKeychain), under the
// service name "velorapay". QtKeychain's plain-file fallback stays off: when the keychain
// cannot be reached or refuses, the values written are kept in this process's memory for the
// rest of the run, never on disk, and one line (without any value) says so.
class KeychainSecureStore : public SecureStore {
  Q_OBJECT
public:
  explicit KeychainSecureStore(QObject* parent = nullptr);

  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<void> write(QString key, QString value) override;

private:
  void reportUnavailable(const QString& reason);

  // Values whose last write did not reach the keychain; they are newer than the keychain's.
  QHash<QString, QString> memoryOnly_;
  bool reportedUnavailable_ = false;
};
