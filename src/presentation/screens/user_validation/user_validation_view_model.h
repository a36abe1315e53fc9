#pragma once

#include "data/models/session.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <memory>

class LangCubit;
class Repository;
class SessionCubit;

// The passcode unlock. While the session is live the passcode is checked against it; after
// it expired, against the stored credentials record, and the session is resumed with the
// backend. Shared through the single-instance registry: the splash or the transport create
// it and hand it the stored record before they open the page.
class UserValidationViewModel : public QObject, public std::enable_shared_from_this<UserValidationViewModel> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Shared through the registry; the unlock page reaches it through its page state")
  Q_PROPERTY(QString passcode READ passcode NOTIFY passcodeChanged)
  Q_PROPERTY(bool hasError READ hasError NOTIFY hasErrorChanged)
  Q_PROPERTY(QString greetingName READ greetingName NOTIFY greetingNameChanged)
  Q_PROPERTY(bool working READ working NOTIFY workingChanged)

public:
  static constexpr int PasscodeLength = 6;
  static constexpr std::chrono::milliseconds ErrorShown{1000};

  explicit UserValidationViewModel(Repository& repository, QObject* parent = nullptr);

  Repository& repository() const { return repository_; }

  // The decoded credentials record as JSON text; "" until the splash or the transport
  // hands one over.
  const QString& storedCredentials() const { return storedCredentials_; }
  void setStoredCredentials(const QString& decodedRecordText);

  // The page starts: a new, empty passcode, the session held now, no error; a live session
  // also aligns the language with the account's.
  void start(SessionCubit& sessionCubit, LangCubit& langCubit);

  QString passcode() const { return passcode_; }
  bool hasError() const { return hasError_; }
  // "<username>.velorapay" while the live session has a username, "" otherwise.
  QString greetingName() const;
  bool working() const { return working_; }

  // Typing: digits only, at most six; the sixth runs the unlock check.
  Q_INVOKABLE void edit(const QString& text);
  // A click on the field: clears a wrong passcode being shown, and the error.
  Q_INVOKABLE void tapped();
  Q_INVOKABLE void logout();

signals:
  void passcodeChanged();
  void hasErrorChanged();
  void greetingNameChanged();
  void workingChanged();
  // A wrong passcode: the field shakes.
  void shake();
  // The field takes the focus again after a wrong passcode.
  void focusRequested();

private:
  void unlock(const QString& typed);
  void wrongPasscode();
  void setPasscode(const QString& passcode);
  void setError(bool hasError);
  void setWorking(bool working);
  QCoro::Task<void> resumeSession(QString typed);
  QCoro::Task<void> runLogout();
  void checkUserLanguage();
  QCoro::Task<void> updateLanguage(QString code);

  Repository& repository_;
  QPointer<SessionCubit> sessionCubit_;
  QPointer<LangCubit> langCubit_;
  std::shared_ptr<const Session> heldSession_ = std::make_shared<const Session>();
  QString storedCredentials_;
  QString passcode_;
  bool hasError_ = false;
  bool working_ = false;
  QTimer errorTimer_;
};
