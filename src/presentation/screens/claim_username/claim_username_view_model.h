#pragma once

#include "state/coroutine_guard.h"
#include "utilities/debouncer.h"
#include "utilities/working_flag.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AuthViewModel;
class Repository;
class Sessions;
class SessionCubit;

// Claiming the username other users send to: typing (white space dropped), an availability
// check 300 ms after the last keystroke once the name is longer than three characters, two
// suggestions for a taken name, and the claim. An answer counts only for the name it was
// asked for: every change forgets the last answer and any still on its way. Made anew each
// time the form opens.
class ClaimUsernameViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the form's page state")
  Q_PROPERTY(QString username READ username NOTIFY usernameChanged)
  Q_PROPERTY(int availability READ availability NOTIFY availabilityChanged)
  Q_PROPERTY(QString availabilityText READ availabilityText NOTIFY availabilityChanged)
  Q_PROPERTY(bool usernameIsEmpty READ usernameIsEmpty NOTIFY usernameChanged)
  Q_PROPERTY(QStringList suggestions READ suggestions NOTIFY suggestionsChanged)
  Q_PROPERTY(bool working READ working NOTIFY workingChanged)

public:
  // Where a successful claim leads: the registration wizard's success page, closing the
  // profile dialog, or the dashboard after the "Create Username" page.
  enum class Mode { Create, Update, Recovery };
  Q_ENUM(Mode)
  enum Availability { Unknown = 0, Available = 1, Taken = 2 };
  Q_ENUM(Availability)

  static constexpr std::chrono::milliseconds Debounce{300};

  ClaimUsernameViewModel(Repository& repository, SessionCubit& sessionCubit, Sessions& sessions, Mode mode,
                         AuthViewModel* wizard = nullptr, QObject* parent = nullptr);

  QString username() const { return username_; }
  int availability() const { return availability_; }
  QString availabilityText() const;
  bool usernameIsEmpty() const { return username_.isEmpty(); }
  QStringList suggestions() const { return suggestions_; }
  bool working() const { return working_.isOn(); }

  Q_INVOKABLE void edit(const QString& text);
  Q_INVOKABLE void chooseSuggestion(const QString& suggestion);
  // The main button.
  Q_INVOKABLE void submit();
  // Fills the field without a check, as the profile dialog opens with the current name.
  void prefill(const QString& username);

signals:
  void usernameChanged();
  void availabilityChanged();
  void suggestionsChanged();
  void workingChanged();
  // The claim succeeded in Update mode: the dialog closes.
  void claimed();

private:
  QCoro::Task<void> checkUserNameAvailability();
  QCoro::Task<void> addUsername();
  void setAvailability(int availability);
  void setSuggestions(const QStringList& suggestions);
  void setUsername(const QString& name);

  Repository& repository_;
  SessionCubit& sessionCubit_;
  Sessions& sessions_;
  Mode mode_;
  QPointer<AuthViewModel> wizard_;
  QString username_;
  int availability_ = Unknown;
  QStringList suggestions_;
  WorkingFlag working_{[this] { emit workingChanged(); }};
  Debouncer debouncer_{Debounce};
  RequestGenerations checks_;
};
