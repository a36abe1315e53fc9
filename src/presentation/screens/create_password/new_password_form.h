#pragma once

#include "utilities/password_rules.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// A new password typed twice, with its four rule marks, the mismatch mark (both fields red)
// and one visibility flag per field. The registration and reset pages keep one each.
class NewPasswordForm : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by the view model of a password page")
  Q_PROPERTY(QString password READ password WRITE editPassword NOTIFY passwordChanged)
  Q_PROPERTY(QString confirmPassword READ confirmPassword WRITE editConfirmPassword NOTIFY confirmPasswordChanged)
  Q_PROPERTY(QStringList ruleMarks READ ruleMarks NOTIFY ruleMarksChanged)
  Q_PROPERTY(bool mismatch READ mismatch NOTIFY mismatchChanged)
  Q_PROPERTY(bool passwordVisible READ passwordVisible NOTIFY visibilityChanged)
  Q_PROPERTY(bool confirmPasswordVisible READ confirmPasswordVisible NOTIFY visibilityChanged)

public:
  using QObject::QObject;

  QString password() const { return password_; }
  QString confirmPassword() const { return confirmPassword_; }
  QStringList ruleMarks() const { return ruleMarks_; }
  bool mismatch() const { return mismatch_; }
  bool passwordVisible() const { return passwordVisible_; }
  bool confirmPasswordVisible() const { return confirmPasswordVisible_; }

  // Empty fields, hidden texts, no marks: how the page starts.
  Q_INVOKABLE void start();
  void editPassword(const QString& text);
  void editConfirmPassword(const QString& text);
  Q_INVOKABLE void togglePasswordVisible();
  Q_INVOKABLE void toggleConfirmPasswordVisible();
  // "Continue": judges the rules; true when they all hold and the two texts are equal,
  // otherwise both fields turn red and the broken rules show in red.
  bool judge();

signals:
  void passwordChanged();
  void confirmPasswordChanged();
  void ruleMarksChanged();
  void mismatchChanged();
  void visibilityChanged();

private:
  void setRuleMarks(const QStringList& marks);
  void setMismatch(bool mismatch);

  QString password_;
  QString confirmPassword_;
  QStringList ruleMarks_ = PasswordRules::unjudged();
  bool mismatch_ = false;
  bool passwordVisible_ = false;
  bool confirmPasswordVisible_ = false;
};
