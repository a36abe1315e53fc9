#pragma once

#include "presentation/screens/email_verifying/code_and_password_steps.h"

#include <QCoro/QCoroTask>
#include <QStringList>

class Repository;
class SessionCubit;
class Sessions;

// The "Sign Up" wizard: e-mail address with domain suggestions and the terms, the e-mailed
// code, the password, the passcode typed twice. The entry page's AuthViewModel owns it; the
// wizard's pages share it.
class RegisterViewModel : public CodeAndPasswordSteps {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the entry page's AuthViewModel")
  Q_PROPERTY(bool suggestionsShown READ suggestionsShown NOTIFY suggestionsChanged)
  Q_PROPERTY(QStringList suggestions READ suggestions NOTIFY suggestionsChanged)
  Q_PROPERTY(bool termsAccepted READ termsAccepted WRITE setTermsAccepted NOTIFY termsAcceptedChanged)
  Q_PROPERTY(QString confirmPasscode READ confirmPasscode NOTIFY confirmPasscodeChanged)
  Q_PROPERTY(bool passcodeMismatch READ passcodeMismatch NOTIFY passcodeMismatchChanged)

public:
  // The wizard's pages in the "Sign Up" switcher.
  enum Page { EmailPage = 0, CodePage, PasswordPage, PasscodePage, RepeatPasscodePage, UsernamePage, SuccessPage };
  Q_ENUM(Page)

  static const QStringList& emailDomains();

  RegisterViewModel(Repository& repository, SessionCubit& sessionCubit, Sessions& sessions, AuthViewModel* auth,
                    QObject* parent = nullptr);

  bool suggestionsShown() const { return suggestionsShown_; }
  QStringList suggestions() const { return suggestions_; }
  bool termsAccepted() const { return termsAccepted_; }
  void setTermsAccepted(bool accepted);
  QString confirmPasscode() const { return confirmPasscode_; }
  bool passcodeMismatch() const { return passcodeMismatch_; }

  // Page 0.
  Q_INVOKABLE void startEmailPage();
  Q_INVOKABLE void onEmailFieldValueChange(const QString& text);
  Q_INVOKABLE void updateEmailControllerValue(const QString& domain);
  Q_INVOKABLE void hideSuggestions();
  // "Continue": asks for a code once the address is sound and the terms are accepted.
  Q_INVOKABLE void submitEmail();
  Q_INVOKABLE void openPrivacyPolicy();
  Q_INVOKABLE void openTermsOfService();

  // Pages 1 and 2.
  void checkCode() override;
  void requestCode() override;
  void leaveCodePage() override;

  // Page 3: a new, empty passcode field, and a login that gives the wizard its session.
  Q_INVOKABLE void startPasscodePage();
  Q_INVOKABLE void editPasscode(const QString& text);
  // Page 4.
  Q_INVOKABLE void startRepeatPasscodePage();
  Q_INVOKABLE void editConfirmPasscode(const QString& text);

  // "Done" on the success page.
  Q_INVOKABLE void finish();

signals:
  void suggestionsChanged();
  void termsAcceptedChanged();
  void confirmPasscodeChanged();
  void passcodeMismatchChanged();

protected:
  void sendPassword() override;

private:
  QCoro::Task<void> emailAndPhoneRequestOTP();
  QCoro::Task<void> validateEmailOTP(QString code);
  QCoro::Task<void> registerAccount(QString password);
  QCoro::Task<void> login();
  QCoro::Task<void> addPasscodeRegistration();
  void setSuggestions(bool shown, const QStringList& suggestions);
  void setPasscodeMismatch(bool mismatch);
  void move(Page page);

  Repository& repository_;
  SessionCubit& sessionCubit_;
  Sessions& sessions_;
  bool suggestionsShown_ = false;
  QStringList suggestions_;
  bool termsAccepted_ = false;
  QString confirmPasscode_;
  bool passcodeMismatch_ = false;
};
