#pragma once

#include "utilities/working_flag.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Repository;
class SessionCubit;
class UserSession;

// The two-factor switch of the privacy and security group: "1" on, anything else off. The
// switch shows what the backend last confirmed; while a change is in flight it takes no other,
// so overlapping toggles cannot race and a refusal leaves it where the backend holds it.
// Turning two-factor off is itself guarded by the passcode, when the account has one.
class PrivacyViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by the privacy and security group")
  Q_PROPERTY(QString twoFaSwitch READ twoFaSwitch NOTIFY twoFaSwitchChanged)
  Q_PROPERTY(bool changing READ changing NOTIFY changingChanged)

public:
  PrivacyViewModel(Repository& repository, SessionCubit& sessionCubit, UserSession& session, QObject* parent = nullptr);

  QString twoFaSwitch() const { return twoFaSwitch_; }
  bool changing() const { return changing_.isOn(); }

  // The group is on show: the switch takes the session's setting; a session without one has
  // the backend write an explicit "0".
  Q_INVOKABLE void start();
  // 1 turns two-factor on, 0 off. Off needs checkPasscode first when the account has a
  // passcode. Ignored while another change is in flight.
  Q_INVOKABLE void enableDisable2FaAuth(int value);
  // True when turning off must ask for the passcode first.
  Q_INVOKABLE bool offNeedsPasscode() const;
  // The typed digits are the passcode: the next enableDisable2FaAuth(0) may go.
  Q_INVOKABLE bool checkPasscode(const QString& digits);

signals:
  void twoFaSwitchChanged();
  void changingChanged();

private:
  QCoro::Task<void> send(QString value);
  void setTwoFaSwitch(const QString& value);

  Repository& repository_;
  SessionCubit& sessionCubit_;
  UserSession& session_;
  QString twoFaSwitch_ = QStringLiteral("null");
  bool offAccepted_ = false;
  WorkingFlag changing_{[this] { emit changingChanged(); }};
};
