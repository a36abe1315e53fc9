#pragma once

#include "presentation/screens/page_state.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class RegisterViewModel;
class ResetPasswordViewModel;
Q_MOC_INCLUDE("presentation/screens/register/register_view_model.h")
Q_MOC_INCLUDE("presentation/screens/reset_password/reset_password_view_model.h")

// The entry page's state, handed to its step pages: which page each tab's switcher shows
// (the user cannot swipe; steps move them), the passcode typed during registration, and the
// registration and password-reset view models that the step pages of each tab share. One per
// entry page.
class AuthViewModel : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int signInPage READ signInPage NOTIFY signInPageChanged)
  Q_PROPERTY(int signUpPage READ signUpPage NOTIFY signUpPageChanged)
  // How long the last move of a switcher takes, for the view's animation.
  Q_PROPERTY(int moveMilliseconds READ moveMilliseconds NOTIFY moveMillisecondsChanged)
  Q_PROPERTY(QString passcode READ passcode WRITE setPasscode NOTIFY passcodeChanged)
  // Null while no application runs (a page loaded on its own).
  Q_PROPERTY(RegisterViewModel* registration READ registration CONSTANT)
  Q_PROPERTY(ResetPasswordViewModel* passwordReset READ passwordReset CONSTANT)

public:
  // The step moves: 900 ms forward, 500 ms for "Go Back".
  static constexpr int ForwardMilliseconds = 900;
  static constexpr int BackMilliseconds = 500;

  explicit AuthViewModel(QObject* parent = nullptr);
  ~AuthViewModel() override;

  RegisterViewModel* registration() const { return registration_.get(); }
  ResetPasswordViewModel* passwordReset() const { return passwordReset_.get(); }

  int signInPage() const { return signInPage_; }
  int signUpPage() const { return signUpPage_; }
  int moveMilliseconds() const { return moveMilliseconds_; }

  Q_INVOKABLE void moveSignIn(int page, int milliseconds = ForwardMilliseconds);
  Q_INVOKABLE void moveSignUp(int page, int milliseconds = ForwardMilliseconds);

  // The passcode field of registration page 3; a new, empty one each time the page starts.
  QString passcode() const { return passcode_; }
  void setPasscode(const QString& passcode);
  // The passcode accepted on page 3.
  QString passcodeValue() const { return passcodeValue_; }
  void setPasscodeValue(const QString& value) { passcodeValue_ = value; }

signals:
  void signInPageChanged();
  void signUpPageChanged();
  void moveMillisecondsChanged();
  void passcodeChanged();

private:
  void attach(MyApp& app) override;
  void setMove(int milliseconds);

  int signInPage_ = 0;
  int signUpPage_ = 0;
  int moveMilliseconds_ = ForwardMilliseconds;
  QString passcode_;
  QString passcodeValue_;
  std::unique_ptr<RegisterViewModel> registration_;
  std::unique_ptr<ResetPasswordViewModel> passwordReset_;
};
