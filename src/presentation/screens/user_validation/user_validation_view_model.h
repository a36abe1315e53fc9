#pragma once

#include <QObject>
#include <QString>

class Repository;

// The shared view model of the passcode unlock page, kept in the single-instance
// registry; the splash or the transport creates it before they open the page.
class UserValidationViewModel : public QObject {
  Q_OBJECT
public:
  explicit UserValidationViewModel(Repository& repository, QObject* parent = nullptr);

  Repository& repository() const { return repository_; }

  // The decoded credentials record as JSON text; "" until the splash or the transport
  // hands one over.
  const QString& storedCredentials() const { return storedCredentials_; }
  void setStoredCredentials(const QString& decodedRecordText);

private:
  Repository& repository_;
  QString storedCredentials_;
};
