#pragma once

#include "presentation/screens/email_verifying/code_and_password_steps.h"

#include <QCoro/QCoroTask>

class Repository;
class Sessions;
class SessionCubit;

// Resetting a forgotten password from the "Sign in" tab: the account's e-mail address, the
// e-mailed code (which signs the user in), and the new password. The entry page's
// AuthViewModel owns it; its three pages share it.
class ResetPasswordViewModel : public CodeAndPasswordSteps {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the entry page's AuthViewModel")

public:
  // The pages of the "Sign in" switcher.
  enum Page { LoginPage = 0, EmailPage, CodePage, PasswordPage };
  Q_ENUM(Page)

  ResetPasswordViewModel(Repository& repository, SessionCubit& sessionCubit, Sessions& sessions, AuthViewModel* auth,
                         QObject* parent = nullptr);

  // The e-mail page opens with an empty field.
  Q_INVOKABLE void startEmailPage();
  // "Continue" on the e-mail page: a code is asked for once the address is sound.
  Q_INVOKABLE void submitEmail();
  // "Go Back" on the e-mail page.
  Q_INVOKABLE void leaveEmailPage();

  void checkCode() override;
  void requestCode() override;
  void leaveCodePage() override;

protected:
  void sendPassword() override;

private:
  QCoro::Task<void> emailRequestOTP();
  QCoro::Task<void> resetPasswordValidateEmailOTP(QString code);
  QCoro::Task<void> resetPasswordCreateNewPassword(QString password);
  void move(Page page, int milliseconds);

  Repository& repository_;
  SessionCubit& sessionCubit_;
  Sessions& sessions_;
};
