#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class Repository;
class SessionCubit;

// Sign-in with e-mail address and password, and the recovery offer for an account whose
// closure is under way. Shared through the single-instance registry, so the typed texts
// outlive one appearance of the page (which clears them when it starts).
class LoginViewModel : public QObject, public std::enable_shared_from_this<LoginViewModel> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Shared through the registry; pages reach it through LoginPageState")
  Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
  Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
  Q_PROPERTY(bool passwordVisible READ passwordVisible NOTIFY passwordVisibleChanged)
  Q_PROPERTY(bool working READ working NOTIFY workingChanged)

public:
  LoginViewModel(Repository& repository, SessionCubit& sessionCubit, QObject* parent = nullptr);

  QString email() const { return email_; }
  void setEmail(const QString& email);
  QString password() const { return password_; }
  void setPassword(const QString& password);
  bool passwordVisible() const { return passwordVisible_; }
  bool working() const { return working_; }

  Q_INVOKABLE void clearFields();
  Q_INVOKABLE void togglePasswordVisibility();

  // "Sign in": sends the fields as typed; the page is never checked before sending.
  Q_INVOKABLE void login();
  // The recovery dialog's "Log in": cancels the closure with the password still typed.
  Q_INVOKABLE void recoverAccount();
  // The recovery dialog's "Stay Logged Out".
  Q_INVOKABLE void logout();

signals:
  void emailChanged();
  void passwordChanged();
  void passwordVisibleChanged();
  void workingChanged();
  // The signed-in account is being closed: the page offers recovery.
  void recoveryOffered();
  // The recovery dialog has done its work and closes.
  void recoveryClosed();

private:
  QCoro::Task<void> runLogin();
  QCoro::Task<void> runRecoverAccount();
  QCoro::Task<void> runLogout();
  void setWorking(bool working);

  Repository& repository_;
  SessionCubit& sessionCubit_;
  QString email_;
  QString password_;
  bool passwordVisible_ = false;
  bool working_ = false;
};
