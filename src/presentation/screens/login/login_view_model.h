#pragma once

#include "state/coroutine_guard.h"
#include "utilities/working_flag.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Repository;
class SessionCubit;
class Sessions;

// Sign-in with e-mail address and password, and the recovery offer for an account whose
// closure is under way. Belongs to the sign-in page.
class LoginViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the sign-in page's LoginPageState")
  Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
  Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
  Q_PROPERTY(bool passwordVisible READ passwordVisible NOTIFY passwordVisibleChanged)
  Q_PROPERTY(bool working READ working NOTIFY workingChanged)

public:
  LoginViewModel(Repository& repository, SessionCubit& sessionCubit, Sessions& sessions, QObject* parent = nullptr);

  QString email() const { return email_; }
  void setEmail(const QString& email);
  QString password() const { return password_; }
  void setPassword(const QString& password);
  bool passwordVisible() const { return passwordVisible_; }
  bool working() const { return working_.isOn(); }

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

  Repository& repository_;
  SessionCubit& sessionCubit_;
  Sessions& sessions_;
  QString email_;
  QString password_;
  bool passwordVisible_ = false;
  RequestGenerations logins_; // a sign-in sent again makes the answer to the earlier one stale
  WorkingFlag working_{[this] { emit workingChanged(); }};
};
