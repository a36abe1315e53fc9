#pragma once

#include "data/models/currency_model.h"
#include "presentation/screens/contacts/contacts_model.h"
#include "state/coroutine_guard.h"
#include "utilities/debouncer.h"
#include "utilities/working_flag.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class ContactsViewModel;
class Repository;
class SessionCubit;

// One opening of an add or edit dialog: the name, the address or username with its check
// 500 ms after the last keystroke, the wallet type, and the save. A check's answer counts
// only for the text it was asked for, and saving waits for the check of what is typed now.
class ContactFormViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the dialog's ContactFormState")
  Q_PROPERTY(bool internal READ internal CONSTANT)
  Q_PROPERTY(QString name READ name NOTIFY formChanged)
  Q_PROPERTY(QString value READ value NOTIFY formChanged)
  Q_PROPERTY(int check READ check NOTIFY formChanged)
  Q_PROPERTY(QString addressError READ addressError NOTIFY formChanged)
  Q_PROPERTY(QString savedAs READ savedAs NOTIFY formChanged)
  Q_PROPERTY(QVariantMap network READ network NOTIFY formChanged)
  Q_PROPERTY(bool working READ working NOTIFY workingChanged)

public:
  enum class Kind { AddAddress, AddUsername, Edit };
  Q_ENUM(Kind)
  // Unchecked: nothing to check, or nothing asked yet; Failed: the check could not be made.
  enum Check { Unchecked, Checking, Valid, Invalid, Failed };
  Q_ENUM(Check)

  static constexpr std::chrono::milliseconds Debounce{500};

  // An edit form takes the contacts' selected contact.
  ContactFormViewModel(Repository& repository, SessionCubit& sessionCubit, ContactsViewModel& contacts, Kind kind,
                       QObject* parent = nullptr);

  bool internal() const { return internal_; }
  QString name() const { return name_; }
  QString value() const { return value_; }
  int check() const { return check_; }
  QString addressError() const;
  // The other contact this username or address is already saved as; "" when none.
  QString savedAs() const { return savedAs_; }
  // The chosen wallet type as a currency row (currencyRow); empty when none.
  QVariantMap network() const;
  bool working() const { return working_.isOn(); }

  Q_INVOKABLE void editName(const QString& text);
  Q_INVOKABLE void editValue(const QString& text);
  // The clipboard's text into the value field, checked at once.
  Q_INVOKABLE void pasteValue();
  // The wallet type chosen in the sheet: the session currency of that coin (and network).
  Q_INVOKABLE void chooseNetwork(const QString& coin, const QString& network, const QString& assetType);
  // Add Contact or Save Changes: checks the form and saves; emits saved() when done.
  Q_INVOKABLE void submit();

  // A username as it is checked and stored: no blanks around it, no leading "@" and no
  // ".velorapay" ending.
  static QString normalizeUsername(const QString& text);
  // Four or more letters, digits, dots, dashes or underscores.
  static bool isWellFormedUsername(const QString& username);

signals:
  void formChanged();
  void workingChanged();
  void saved();

private:
  // What the value field is checked as: the normalised username or the trimmed address.
  QString checkedText() const;
  void startCheck(bool now);
  QCoro::Task<void> checkUsername(QString username);
  QCoro::Task<void> checkAddress(QString address);
  void setCheck(Check check);
  QCoro::Task<void> save(ContactsModel contact);
  // The record to save, or nullopt (with a toast) when the form is not ready.
  std::optional<ContactsModel> record();

  Repository& repository_;
  SessionCubit& sessionCubit_;
  QPointer<ContactsViewModel> contacts_;
  Kind kind_;
  bool internal_;
  std::optional<StoredContact> editing_;
  qsizetype editingIndex_ = -1;
  QString name_;
  QString value_;
  Check check_ = Unchecked;
  QString savedAs_;
  std::optional<CurrencyModel> network_;
  bool submitWhenChecked_ = false;
  Debouncer debouncer_{Debounce};
  RequestGenerations checks_;
  WorkingFlag working_{[this] { emit workingChanged(); }};
};
