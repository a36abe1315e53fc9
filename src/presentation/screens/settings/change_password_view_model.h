#pragma once

#include "presentation/screens/create_password/new_password_form.h"
#include "utilities/working_flag.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class Repository;

// The "Change Password" dialog: the new password typed twice against the four rules, then
// sent. It belongs to the dialog, so the typed texts go when the dialog closes.
class ChangePasswordViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by the change-password dialog")
  Q_PROPERTY(NewPasswordForm* form READ form CONSTANT)
  Q_PROPERTY(bool working READ working NOTIFY workingChanged)

public:
  explicit ChangePasswordViewModel(Repository& repository, QObject* parent = nullptr);

  NewPasswordForm* form() { return &form_; }
  bool working() const { return working_.isOn(); }

  // "Continue": sends the password when its rules hold and both texts match; otherwise the
  // broken rules and both fields turn red, and a mismatch says so.
  Q_INVOKABLE void submit();

signals:
  void workingChanged();
  // The backend took the new password.
  void changed();

private:
  QCoro::Task<void> changePassword(QString password);

  Repository& repository_;
  NewPasswordForm form_;
  WorkingFlag working_{[this] { emit workingChanged(); }};
};
