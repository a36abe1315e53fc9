#pragma once

#include "presentation/screens/contacts/contact_list_model.h"
#include "presentation/screens/contacts/contacts_model.h"
#include "presentation/screens/transactions/transaction_list_model.h"
#include "state/coroutine_guard.h"
#include "utilities/working_flag.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class Repository;
class SessionCubit;
class UserSession;
class TransactionViewModel;

// The user's contacts, shared by the contacts page, its dialogs and the send flow for the
// length of a session. The list lives on the backend only, as one value that every change
// rewrites whole, so every change is made on the newest list the session holds, acts on the
// record the user chose, and never writes over a value this client could not read.
class ContactsViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the user session owns it")
  Q_PROPERTY(ContactListModel* shown READ shown CONSTANT)
  Q_PROPERTY(bool hasContacts READ hasContacts NOTIFY listChanged)
  Q_PROPERTY(bool unreadable READ unreadable NOTIFY listChanged)
  Q_PROPERTY(QString searchText READ searchText NOTIFY listChanged)
  Q_PROPERTY(QVariantMap selected READ selected NOTIFY selectionChanged)
  Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
  Q_PROPERTY(TransactionListModel* mutual READ mutual CONSTANT)
  Q_PROPERTY(bool mutualPending READ mutualPending NOTIFY mutualChanged)

public:
  // `history` is the session's transaction history, which the mutual history is read from.
  // `session` is the one the view model serves, which alone publishes a record it reads back.
  ContactsViewModel(Repository& repository, SessionCubit& sessionCubit, UserSession& session,
                    TransactionViewModel* history, QObject* parent = nullptr);

  ContactListModel* shown() { return &shown_; }
  // Whether the list holds a contact this client can show (whatever the search).
  bool hasContacts() const;
  // The stored value is not a list: it is shown as an error and no change is made.
  bool unreadable() const { return !list_.has_value(); }
  QString searchText() const { return searchText_; }
  bool saving() const { return saving_.isOn(); }

  // The list as the session holds it now, every contact shown.
  Q_INVOKABLE void initContactsList();
  // Contacts whose name or username contains the text, in any case; "" shows them all.
  Q_INVOKABLE void searchContacts(const QString& text);

  // Makes the shown row the selected contact; false for no such row.
  Q_INVOKABLE bool select(int row);
  // The selected contact as the details draw it: name, initials, isInternal, username,
  // address, value, subtitle (the username with its suffix or the full address),
  // currencyImage; empty without one.
  QVariantMap selected() const;
  const std::optional<StoredContact>& selectedContact() const { return selected_; }
  qsizetype selectedIndex() const { return selectedIndex_; }
  // Where the selected contact sends to: isInternal, coin, type, network, recipient, name.
  // Empty, with an error toast, when the wallet no longer lists an external contact's
  // currency.
  Q_INVOKABLE QVariantMap sendTarget() const;
  // Deletes the selected contact (after the page has asked); emits deleted() when done.
  Q_INVOKABLE void deleteContact();

  // The selected contact's transactions, grouped by local day: those of the history held
  // now, then those of the history read again, which the list follows when it arrives.
  Q_INVOKABLE void getMutualTransaction();
  TransactionListModel* mutual() { return &mutual_; }
  // A load that may bring the first rows is still on its way: nothing can be said yet.
  bool mutualPending() const;
  // What the transaction details dialog shows for a row of the mutual history.
  Q_INVOKABLE QVariantMap mutualDetailsOf(int row) const;

  // The name of another readable contact that holds this username (any case) or address;
  // "" when none. `except` is the stored index of the contact being edited.
  QString nameHolding(const QString& username, const QString& address, qsizetype except = -1) const;
  bool nameTaken(const QString& name, qsizetype except = -1) const;

  // The changes. Each reads the newest list, refuses when it cannot be read or when the
  // name is already taken, saves, and says how it went in a toast; true when saved.
  QCoro::Task<bool> add(ContactsModel contact);
  // `chosen` as it was read, and where: the record that is still equal to it changes.
  QCoro::Task<bool> update(StoredContact chosen, qsizetype hint, ContactsModel changed);
  QCoro::Task<bool> remove(StoredContact chosen, qsizetype hint);

signals:
  void listChanged();
  void selectionChanged();
  void savingChanged();
  void mutualChanged();
  void deleted();

private:
  enum class Change { Add, Update, Remove };
  std::optional<ContactList> newestList() const;
  QCoro::Task<bool> change(Change kind, StoredContact chosen, qsizetype hint, ContactsModel contact);
  QCoro::Task<bool> save(ContactList list, QString done, QString failed);
  QCoro::Task<void> removeSelected();
  void showList();
  void showMutual();

  Repository& repository_;
  SessionCubit& sessionCubit_;
  UserSession& session_;
  QPointer<TransactionViewModel> history_;
  std::optional<ContactList> list_{ContactList()};
  QString searchText_;
  ContactListModel shown_;
  TransactionListModel mutual_;
  std::optional<StoredContact> selected_;
  qsizetype selectedIndex_ = -1;
  WorkingFlag saving_{[this] { emit savingChanged(); }};
};
