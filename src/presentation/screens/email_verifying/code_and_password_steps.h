#pragma once

#include "presentation/screens/auth/auth_view_model.h"
#include "presentation/screens/create_password/new_password_form.h"
#include "utilities/working_flag.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the e-mail code page and the new-password page work on. Registration and password
// reset each have one, with their own commands behind the three actions.
class CodeAndPasswordSteps : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Registration and password reset each make their own")
  Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
  Q_PROPERTY(QString emailError READ emailError NOTIFY emailErrorChanged)
  Q_PROPERTY(QString emailOtp READ emailOtp WRITE setEmailOtp NOTIFY emailOtpChanged)
  Q_PROPERTY(bool codeError READ codeError WRITE setCodeError NOTIFY codeErrorChanged)
  Q_PROPERTY(qint64 emailEndTime READ emailEndTime WRITE setEmailEndTime NOTIFY emailEndTimeChanged)
  Q_PROPERTY(NewPasswordForm* passwordForm READ passwordForm CONSTANT)
  Q_PROPERTY(bool working READ working NOTIFY workingChanged)

public:
  explicit CodeAndPasswordSteps(AuthViewModel* auth, QObject* parent = nullptr);

  AuthViewModel* auth() const { return auth_; }
  // The entry page whose switchers the steps move.
  void setAuth(AuthViewModel* auth) { auth_ = auth; }
  QString email() const { return email_; }
  void setEmail(const QString& email);
  QString emailError() const { return emailError_; }
  QString emailOtp() const { return emailOtp_; }
  void setEmailOtp(const QString& code);
  bool codeError() const { return codeError_; }
  void setCodeError(bool error);
  // Until when (milliseconds since the epoch) the code page offers no new code.
  qint64 emailEndTime() const { return emailEndTime_; }
  void setEmailEndTime(qint64 endTime);
  NewPasswordForm* passwordForm() { return &passwordForm_; }
  bool working() const { return working_.isOn(); }

  // The code page starts with an empty field out of its error state.
  Q_INVOKABLE void startCodePage();
  // The sixth character of the code was typed.
  Q_INVOKABLE virtual void checkCode() = 0;
  // The countdown's "Didn’t receive code?".
  Q_INVOKABLE virtual void requestCode() = 0;
  // The password page's "Continue": sends the password once its rules hold and both texts match.
  Q_INVOKABLE void submitPassword();
  // The code page's "Go Back".
  Q_INVOKABLE virtual void leaveCodePage() = 0;

signals:
  void emailChanged();
  void emailErrorChanged();
  void emailOtpChanged();
  void codeErrorChanged();
  void emailEndTimeChanged();
  void workingChanged();

protected:
  void setEmailError(const QString& error);
  // The new password, once the form has judged it sound.
  virtual void sendPassword() = 0;
  // Holds `working` on for as long as the hold lives.
  WorkingFlag::Hold holdWorking() { return working_.hold(); }

private:
  QPointer<AuthViewModel> auth_;
  QString email_;
  QString emailError_;
  QString emailOtp_;
  bool codeError_ = false;
  qint64 emailEndTime_ = 0;
  NewPasswordForm passwordForm_;
  WorkingFlag working_{[this] { emit workingChanged(); }};
};
