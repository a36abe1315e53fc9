#pragma once

#include "utilities/working_flag.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Repository;
class Sessions;
class SessionCubit;

// Setting the account's first passcode: six digits, sent as the "biometrics" setting, then
// kept on this machine as the credentials record. Belongs to what asks for the passcode: the
// "Create Passcode" page after signing in, which then moves on to the next page, or the
// settings' dialog, which closes.
class UpdateBiometricsViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the page's state")
  Q_PROPERTY(QString passcode READ passcode NOTIFY passcodeChanged)
  Q_PROPERTY(bool working READ working NOTIFY workingChanged)

public:
  static constexpr int PasscodeLength = 6;

  enum class Then { OpenNextPage, Stay };

  UpdateBiometricsViewModel(Repository& repository, SessionCubit& sessionCubit, Sessions& sessions,
                            Then then = Then::OpenNextPage, QObject* parent = nullptr);

  QString passcode() const { return passcode_; }
  bool working() const { return working_.isOn(); }

  // Typing: digits only, at most six; the sixth sets the passcode.
  Q_INVOKABLE void edit(const QString& text);

signals:
  void passcodeChanged();
  void workingChanged();
  // The backend took the passcode.
  void passcodeSet();

private:
  QCoro::Task<void> createPasscode(QString passcode);

  Repository& repository_;
  SessionCubit& sessionCubit_;
  Sessions& sessions_;
  Then then_;
  QString passcode_;
  WorkingFlag working_{[this] { emit workingChanged(); }};
};
