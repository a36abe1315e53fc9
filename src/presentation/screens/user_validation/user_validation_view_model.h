#pragma once

#include "state/coroutine_guard.h"
#include "utilities/working_flag.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <memory>

class LangCubit;
struct Session;
class Repository;
class SessionCubit;
class Sessions;

// The passcode unlock. While the session is live the passcode is checked against it; after
// it expired, against the credentials record stored on this machine, and the session is
// resumed with the backend. Belongs to the unlock page.
class UserValidationViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the unlock page's UserValidationPageState")
  Q_PROPERTY(QString passcode READ passcode NOTIFY passcodeChanged)
  Q_PROPERTY(bool hasError READ hasError NOTIFY hasErrorChanged)
  Q_PROPERTY(QString greetingName READ greetingName NOTIFY greetingNameChanged)
  Q_PROPERTY(bool working READ working NOTIFY workingChanged)

public:
  static constexpr int PasscodeLength = 6;
  static constexpr std::chrono::milliseconds ErrorShown{1000};

  UserValidationViewModel(Repository& repository, SessionCubit& sessionCubit, LangCubit& langCubit, Sessions& sessions,
                          QObject* parent = nullptr);

  // The page starts: the session held now; a live session also aligns the language with the
  // account's.
  void start();

  QString passcode() const { return passcode_; }
  bool hasError() const { return hasError_; }
  // "<username>.velorapay" while the live session has a username, "" otherwise.
  QString greetingName() const;
  bool working() const { return working_.isOn(); }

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
  QCoro::Task<void> resumeSession(QString typed);
  QCoro::Task<void> runLogout();
  void checkUserLanguage();
  QCoro::Task<void> updateLanguage(QString code);

  Repository& repository_;
  SessionCubit& sessionCubit_;
  LangCubit& langCubit_;
  Sessions& sessions_;
  std::shared_ptr<const Session> heldSession_; // never null
  QString passcode_;
  bool hasError_ = false;
  WorkingFlag working_{[this] { emit workingChanged(); }};
  QTimer errorTimer_;
};
