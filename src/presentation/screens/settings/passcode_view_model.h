#pragma once

#include "utilities/working_flag.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Repository;
class SessionCubit;
class UserSession;

// Changing the account's passcode: the current one is checked, the new one typed twice, then
// sent as the "biometrics" setting and kept on this machine as the credentials record. Each
// step opens only after the one before it passed, one change is in flight at a time, and the
// digits are forgotten when the change ends, however it ends.
class PasscodeViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by the privacy and security group")
  Q_PROPERTY(bool hasPasscode READ hasPasscode NOTIFY hasPasscodeChanged)
  Q_PROPERTY(bool confirmMismatch READ confirmMismatch NOTIFY confirmMismatchChanged)
  Q_PROPERTY(bool working READ working NOTIFY workingChanged)

public:
  static constexpr int PasscodeLength = 6;

  PasscodeViewModel(Repository& repository, SessionCubit& sessionCubit, UserSession& session,
                    QObject* parent = nullptr);

  // The account has a passcode to check; without one, a first passcode is set instead.
  bool hasPasscode() const;
  bool confirmMismatch() const { return confirmMismatch_; }
  bool working() const { return working_.isOn(); }

  // The typed digits are the current passcode: the change may go on.
  Q_INVOKABLE bool checkCurrent(const QString& digits);
  // The new passcode, once the current one passed; false otherwise.
  Q_INVOKABLE bool chooseNew(const QString& digits);
  // The repeated passcode: sent when it equals the new one, otherwise the mismatch shows.
  Q_INVOKABLE void confirmNew(const QString& digits);
  Q_INVOKABLE void clearMismatch() { setConfirmMismatch(false); }
  // The change is over (done or cancelled): every digit held for it is dropped.
  Q_INVOKABLE void forget();

signals:
  void hasPasscodeChanged();
  void confirmMismatchChanged();
  void workingChanged();
  // The backend took the new passcode.
  void updated();

private:
  QCoro::Task<void> updatePasscode(QString digits);
  void setConfirmMismatch(bool mismatch);

  Repository& repository_;
  SessionCubit& sessionCubit_;
  UserSession& session_;
  bool currentAccepted_ = false;
  QString newPasscode_;
  bool confirmMismatch_ = false;
  WorkingFlag working_{[this] { emit workingChanged(); }};
};
