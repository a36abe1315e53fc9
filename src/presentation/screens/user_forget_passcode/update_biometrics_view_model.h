#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class Repository;
class SessionCubit;

// Setting the account's passcode on the "Create Passcode" page: six digits, sent as the
// "biometrics" setting, then kept on this machine as the credentials record. Shared through
// the single-instance registry.
class UpdateBiometricsViewModel : public QObject, public std::enable_shared_from_this<UpdateBiometricsViewModel> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Shared through the registry; pages reach it through their page state")
  Q_PROPERTY(QString passcode READ passcode NOTIFY passcodeChanged)
  Q_PROPERTY(bool working READ working NOTIFY workingChanged)

public:
  static constexpr int PasscodeLength = 6;

  UpdateBiometricsViewModel(Repository& repository, SessionCubit& sessionCubit, QObject* parent = nullptr);

  QString passcode() const { return passcode_; }
  bool working() const { return working_; }

  // The page starts with a new, empty passcode field.
  void start();
  // Typing: digits only, at most six; the sixth sets the passcode.
  Q_INVOKABLE void edit(const QString& text);

signals:
  void passcodeChanged();
  void workingChanged();

private:
  QCoro::Task<void> createPasscode(QString passcode);
  void setWorking(bool working);

  Repository& repository_;
  SessionCubit& sessionCubit_;
  QString passcode_;
  bool working_ = false;
};
