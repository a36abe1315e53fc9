#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <optional>

// Secret texts (session cookie, credentials record), kept by the platform keychain.
class SecureStore : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
  virtual QCoro::Task<void> write(QString key, QString value) = 0;
};
