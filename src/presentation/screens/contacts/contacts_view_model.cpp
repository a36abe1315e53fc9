/*
 * Keeps the contacts on display in step with the session and carries out changes to them. Data
 * runs in a circle: newestList() decodes the session's value, showList() filters it into rows,
 * select() copies one stored element, and change() edits a freshly decoded list that save() sends
 * to the backend. The reply is published to the session, whose state change brings the new list
 * back through the constructor's connection. No edit is made in list_ itself, so a failed save
 * leaves nothing to undo. The selected contact's transactions are filtered anew whenever the
 * history's load state changes.
 */
#include "presentation/screens/contacts/contacts_view_model.h"

#include "presentation/screens/contacts/mutual_history.h"
#include "presentation/screens/transactions/transaction_details.h"
#include "presentation/screens/transactions/transaction_view_model.h"

#include "data/repositories/repository.h"
#include "lang/localization.h"
#include "presentation/screens/select_currency/currency_rows.h"
#include "state/session_cubit.h"
#include "state/user_session.h"
#include "utilities/overlay_scope.h"
#include "utilities/toast_service.h"

namespace {

const QString Unreadable = QStringLiteral("Your saved contacts could not be read, so they cannot be changed now.");
const QString NameTaken = QStringLiteral("A contact with this name already exists");

void toastError(const QString& key) {
  fToast().toast(i18n(key), ToastService::Error);
}

bool contains(const std::optional<QString>& text, const QString& part) {
  return text && text->contains(part, Qt::CaseInsensitive);
}

} // namespace

ContactsViewModel::ContactsViewModel(Repository& repository, SessionCubit& sessionCubit, UserSession& session,
                                     TransactionViewModel* history, QObject* parent)
    : QObject(parent), repository_(repository), sessionCubit_(sessionCubit), session_(session), history_(history) {
  // The history may arrive after the details opened (its first load): the list follows it.
  if (history_)
    connect(history_, &TransactionViewModel::loadStateChanged, this, &ContactsViewModel::showMutual);
  // A change saved here, a refresh elsewhere or a list changed on another device: the
  // list shown is always the one the session holds.
  connect(&sessionCubit_, &SessionCubit::stateChanged, this, [this] {
    // The search text is kept, so a filtered page stays filtered; the selection is a copy and is
    // not touched.
    list_ = newestList();
    showList();
  });
  list_ = newestList();
  showList();
}

// An account without the contacts value decodes to an empty list, which may be changed; nullopt
// stands for unknown or unreadable and blocks changes.
std::optional<ContactList> ContactsViewModel::newestList() const {
  const std::optional<SessionDetails>& details = sessionCubit_.session().details;
  if (!details)
    return std::nullopt; // the list is not known: a change written now could wipe it
  return ContactList::decode(details->contacts ? details->contacts->value : std::nullopt);
}

bool ContactsViewModel::hasContacts() const {
  if (!list_)
    return false;
  for (const StoredContact& entry : list_->entries())
    if (entry.contact)
      return true;
  return false;
}

void ContactsViewModel::initContactsList() {
  list_ = newestList();
  searchText_.clear();
  showList();
}

void ContactsViewModel::searchContacts(const QString& text) {
  searchText_ = text;
  showList();
}

// Each row carries its stored index, since the filter, the unreadable entries and the
// internal-first order make row numbers differ from it: with Anna, an unreadable element and Bob
// stored, the rows carry 0 and 2. Without a list the rows are emptied.
void ContactsViewModel::showList() {
  QList<ContactListModel::Row> rows;
  if (list_) {
    for (qsizetype i = 0; i < list_->entries().size(); ++i) {
      const std::optional<ContactsModel>& contact = list_->entries()[i].contact;
      if (contact && (searchText_.isEmpty() || contact->name.contains(searchText_, Qt::CaseInsensitive) ||
                      contains(contact->username, searchText_)))
        rows.append({i, *contact});
    }
  }
  shown_.show(std::move(rows));
  emit listChanged();
}

bool ContactsViewModel::select(int row) {
  const ContactListModel::Row* r = shown_.row(row);
  if (!r || !list_)
    return false;
  // The whole element is copied, not only its index: change() later looks for an equal element, so
  // the choice survives a list that has shifted. The row's index fits list_ because showList()
  // follows each assignment of list_.
  selected_ = list_->entries()[r->index];
  selectedIndex_ = r->index;
  emit selectionChanged();
  return true;
}

QVariantMap ContactsViewModel::selected() const {
  if (!selected_ || !selected_->contact)
    return {};
  const ContactsModel& c = *selected_->contact;
  return {{QStringLiteral("name"), c.name},
          {QStringLiteral("initials"), ContactListModel::initials(c.name)},
          {QStringLiteral("isInternal"), c.isInternal},
          {QStringLiteral("username"), c.username.value_or(QString())},
          {QStringLiteral("address"), c.address.value_or(QString())},
          {QStringLiteral("value"), c.isInternal ? c.username.value_or(QString()) : c.address.value_or(QString())},
          {QStringLiteral("subtitle"),
           c.isInternal ? ContactListModel::internalSubtitle(c) : c.address.value_or(QString())},
          {QStringLiteral("currencyImage"), c.isInternal ? QString() : c.addressCurrencyImage}};
}

QVariantMap ContactsViewModel::sendTarget() const {
  if (!selected_ || !selected_->contact)
    return {};
  const ContactsModel& c = *selected_->contact;
  if (c.isInternal)
    return {{QStringLiteral("isInternal"), true},
            {QStringLiteral("recipient"), c.username.value_or(QString())},
            {QStringLiteral("name"), c.name}};
  // The contact carries its own copy of the currency's details, so the wallet's list is asked
  // again at each call; an internal contact has returned before this and needs no currency.
  if (!findCurrency(c.coin, c.tokenNetwork, c.selectedAssetType, sessionCubit_.session().currencyList)) {
    toastError(QStringLiteral("This currency is no longer in your wallet."));
    return {};
  }
  return {{QStringLiteral("isInternal"), false},
          {QStringLiteral("coin"), c.coin},
          {QStringLiteral("type"), c.selectedAssetType},
          {QStringLiteral("network"), c.tokenNetwork},
          {QStringLiteral("recipient"), c.address.value_or(QString())},
          {QStringLiteral("name"), c.name}};
}

QString ContactsViewModel::nameHolding(const QString& username, const QString& address, qsizetype except) const {
  if (!list_ || (username.isEmpty() && address.isEmpty()))
    return {};
  for (qsizetype i = 0; i < list_->entries().size(); ++i) {
    const std::optional<ContactsModel>& c = list_->entries()[i].contact;
    if (i == except || !c)
      continue;
    // Usernames match in any case, addresses only exactly. Just the stored address is trimmed, so
    // one passed in with blanks around it finds nothing; an empty argument takes no part.
    const bool sameUsername =
        !username.isEmpty() && c->username && c->username->compare(username, Qt::CaseInsensitive) == 0;
    const bool sameAddress = !address.isEmpty() && c->address && c->address->trimmed() == address;
    if (sameUsername || sameAddress)
      return c->name;
  }
  return {};
}

bool ContactsViewModel::nameTaken(const QString& name, qsizetype except) const {
  return list_ && list_->hasName(name, except);
}

void ContactsViewModel::getMutualTransaction() {
  showMutual();
  // Read again at every opening: a send to the contact a moment ago belongs in it. The
  // history's own load covers the dialog while it has nothing to show.
  if (history_)
    history_->getTransactions();
}

bool ContactsViewModel::mutualPending() const {
  // Once loaded, a reload counts as pending only while no rows are shown: with 3 rows on display
  // it gives false, with 0 it gives true.
  return history_ && history_->loading() && (!history_->loaded() || mutual_.count() == 0);
}

void ContactsViewModel::showMutual() {
  TransactionRows rows;
  // Without a history or a selection the rows stay empty, and the reset clears those of the
  // contact shown before. The signal goes out even for equal rows, since mutualPending also
  // depends on the load state.
  if (history_ && selected_ && selected_->contact)
    rows = mutualTransactions(history_->allTransactionList(), *selected_->contact);
  mutual_.reset(std::move(rows), sessionCubit_.session().currencyList, QTimeZone::systemTimeZone());
  emit mutualChanged();
}

QVariantMap ContactsViewModel::mutualDetailsOf(int row) const {
  if (row < 0 || row >= mutual_.count())
    return {};
  const TransactionsModel& t = mutual_.rows().at(row);
  const QList<CurrencyModel>& currencies = sessionCubit_.session().currencyList;
  return transactionDetails(t, currencyOfTransaction(t, currencies), currencies, QTimeZone::systemTimeZone());
}

void ContactsViewModel::deleteContact() {
  // The task is not awaited, so the outcome reaches the page through deleted() or an error toast.
  removeSelected();
}

QCoro::Task<void> ContactsViewModel::removeSelected() {
  if (!selected_)
    co_return;
  CoroutineGuard guard(this, repository_);
  // Copied before the wait, as select() can replace both members while the request runs.
  const StoredContact chosen = *selected_;
  const qsizetype hint = selectedIndex_;
  const bool removed = co_await remove(chosen, hint);
  if (!guard || !removed)
    co_return;
  selected_.reset();
  selectedIndex_ = -1;
  emit selectionChanged();
  emit deleted();
}

QCoro::Task<bool> ContactsViewModel::add(ContactsModel contact) {
  return change(Change::Add, {}, -1, std::move(contact));
}

QCoro::Task<bool> ContactsViewModel::update(StoredContact chosen, qsizetype hint, ContactsModel changed) {
  return change(Change::Update, std::move(chosen), hint, std::move(changed));
}

QCoro::Task<bool> ContactsViewModel::remove(StoredContact chosen, qsizetype hint) {
  return change(Change::Remove, std::move(chosen), hint, {});
}

// Runs its checks before anything is sent: no save in progress, a readable list, the chosen record
// still present, the name free. The edit is then made on a local list, which is dropped if the
// save fails.
QCoro::Task<bool> ContactsViewModel::change(Change kind, StoredContact chosen, qsizetype hint, ContactsModel contact) {
  const QString done = kind == Change::Add      ? QStringLiteral("Contact added successfully")
                       : kind == Change::Update ? QStringLiteral("Contact updated successfully")
                                                : QStringLiteral("Contact deleted successfully");
  const QString failed = kind == Change::Add      ? QStringLiteral("Error adding contact")
                         : kind == Change::Update ? QStringLiteral("Error update contact")
                                                  : QStringLiteral("Error delete contact");
  if (saving())
    co_return false; // the busy overlay blocks a second change; this is its backstop
  std::optional<ContactList> list = newestList();
  if (!list) {
    toastError(Unreadable);
    co_return false;
  }
  // For an addition, -1 also tells hasName() below to leave out no element.
  const qsizetype at = kind == Change::Add ? -1 : list->find(chosen, hint);
  if (kind != Change::Add && at < 0) {
    // Changed or removed since it was chosen (on another device, say): show the list as it is.
    toastError(failed);
    initContactsList();
    co_return false;
  }
  contact.name = contact.name.trimmed();
  // Leaving out the record itself lets an update keep its name or alter only its case, such as
  // "anna" to "Anna". A removal carries an empty contact, so its name is not tested.
  if (kind != Change::Remove && list->hasName(contact.name, at)) {
    toastError(NameTaken);
    co_return false;
  }
  if (kind == Change::Add)
    list->append(contact);
  else if (kind == Change::Update)
    list->replace(at, contact);
  else
    list->remove(at);
  const bool saved = co_await save(std::move(*list), done, failed);
  co_return saved;
}

QCoro::Task<bool> ContactsViewModel::save(ContactList list, QString done, QString failed) {
  CoroutineGuard guard(this, repository_);
  // Held until the coroutine ends; this is what makes saving() true and change() refuse a second
  // run.
  const auto working = saving_.hold();
  OverlayScope busy;
  // Encoded before the co_await: GCC 12 cannot keep a temporary alive across one.
  QString encoded = list.encode();
  MainAppResponse reply = co_await repository_.customersApi().saveContacts(std::move(encoded));
  if (!guard)
    co_return false;
  // Any status but 1 counts as a failure: nothing is published, so the page keeps showing the list
  // it had.
  if (!reply.statusIs(1)) {
    toastError(failed);
    co_return false;
  }
  session_.publish(std::move(reply.session)); // the list shown follows the session
  fToast().toast(i18n(done), ToastService::Success);
  co_return true;
}
