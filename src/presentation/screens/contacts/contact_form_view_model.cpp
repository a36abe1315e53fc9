/*
 * Drives one contact dialog from typed text to saved record. editValue() and pasteValue() call
 * startCheck(), which settles what it can locally and otherwise asks the backend; the answer comes
 * back through setCheck(). submit() then waits for a running check, restarts a failed one, or has
 * record() validate the form and save() hand the result to the contacts view model. These steps
 * share check_, which must describe the current checkedText(), so a change of that text has to go
 * through startCheck().
 */
#include "presentation/screens/contacts/contact_form_view_model.h"

#include "data/repositories/repository.h"
#include "lang/localization.h"
#include "presentation/screens/contacts/contacts_view_model.h"
#include "presentation/screens/select_currency/currency_rows.h"
#include "presentation/screens/send/send_rules.h"
#include "state/session_cubit.h"
#include "utilities/toast_service.h"
#include "utilities/utils.h"

namespace {

void toastError(const char* key) {
  fToast().toast(i18n(QString::fromUtf8(key)), ToastService::Error);
}

} // namespace

ContactFormViewModel::ContactFormViewModel(Repository& repository, SessionCubit& sessionCubit,
                                           ContactsViewModel& contacts, Kind kind, QObject* parent)
    : QObject(parent), repository_(repository), sessionCubit_(sessionCubit), contacts_(&contacts), kind_(kind),
      internal_(kind == Kind::AddUsername) {
  // editing_ is set only when the selection holds a contact, which lets startCheck() and record()
  // read editing_->contact without testing it.
  if (kind_ != Kind::Edit || !contacts.selectedContact() || !contacts.selectedContact()->contact)
    return;
  editing_ = contacts.selectedContact();
  editingIndex_ = contacts.selectedIndex();
  const ContactsModel& c = *editing_->contact;
  internal_ = c.isInternal;
  name_ = c.name;
  value_ = internal_ ? c.username.value_or(QString()) : c.address.value_or(QString());
  // The username saved is taken as it is; a saved address is checked like a typed one.
  if (internal_)
    check_ = value_.isEmpty() ? Unchecked : Valid;
  else if (!value_.trimmed().isEmpty())
    startCheck(true);
}

QString ContactFormViewModel::normalizeUsername(const QString& text) {
  QString name = text.trimmed();
  // One "@" is removed, after the trimming, so " @anna" and "anna" are checked as the same name.
  if (name.startsWith(QLatin1Char('@')))
    name = name.mid(1);
  return SendRules::normalizeRecipient(name, true);
}

bool ContactFormViewModel::isWellFormedUsername(const QString& username) {
  // "ann" is too short and "my shop" fails on its blank, while "my.shop-1" passes.
  // isLetterOrNumber() accepts letters of other scripts too, not just ASCII.
  if (username.size() < 4)
    return false;
  return std::all_of(username.cbegin(), username.cend(), [](QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_');
  });
}

QString ContactFormViewModel::addressError() const {
  return !internal_ && check_ == Invalid ? i18n(QStringLiteral("x Invalid wallet address")) : QString();
}

QVariantMap ContactFormViewModel::network() const {
  return network_ ? currencyRow(*network_, sessionCubit_.session().currencyList) : QVariantMap();
}

QString ContactFormViewModel::checkedText() const {
  return internal_ ? normalizeUsername(value_) : value_.trimmed();
}

void ContactFormViewModel::editName(const QString& text) {
  if (text == name_)
    return;
  name_ = text;
  emit formChanged();
}

void ContactFormViewModel::editValue(const QString& text) {
  if (text == value_)
    return;
  // Only a change of the checked text restarts the check: a blank typed after a valid address
  // keeps its result.
  const QString before = checkedText();
  value_ = text;
  if (checkedText() != before)
    startCheck(false);
  emit formChanged();
}

void ContactFormViewModel::pasteValue() {
  const std::optional<QString> pasted = Utils::getClipboardText();
  if (!pasted || pasted->trimmed().isEmpty())
    return;
  value_ = pasted->trimmed();
  startCheck(true);
  emit formChanged();
}

void ContactFormViewModel::startCheck(bool now) {
  // Whatever was known was known of another text.
  checks_.dropAll();
  debouncer_.cancel();
  const QString text = checkedText();
  // The contact being edited is left out of the search, or it would be reported as its own
  // duplicate; -1 leaves none out.
  const qsizetype except = editing_ ? editingIndex_ : -1;
  savedAs_ = contacts_ ? contacts_->nameHolding(internal_ ? text : QString(), internal_ ? QString() : text, except)
                       : QString();
  // Each way out from here passes through setCheck(), whose formChanged() also announces the new
  // savedAs_.
  if (text.isEmpty()) {
    setCheck(Unchecked);
    return;
  }
  if (internal_ && !isWellFormedUsername(text)) {
    setCheck(Invalid);
    return;
  }
  // A contact's own username needs no request, and case is ignored: "Anna" matches a saved "anna".
  if (internal_ && editing_ &&
      text.compare(editing_->contact->username.value_or(QString()), Qt::CaseInsensitive) == 0) {
    setCheck(Valid); // the name it is saved under now
    return;
  }
  // Set before the delay starts, so a submit() during those 500 ms waits for the answer too.
  setCheck(Checking);
  auto ask = [this, text] {
    if (internal_)
      checkUsername(text);
    else
      checkAddress(text);
  };
  if (now)
    ask();
  else
    debouncer_.run(ask);
}

QCoro::Task<void> ContactFormViewModel::checkUsername(QString username) {
  // checks_ ties the answer to this text: dropAll() in startCheck() makes the guard of an earlier
  // request false.
  CoroutineGuard guard(this, repository_, &checks_);
  const Outcome<UsernameAvailabilityResponse> reply =
      co_await repository_.customersApi().checkUsernameAvailabilityOutcome(username);
  if (!guard)
    co_return; // the dialog closed, or the text changed since
  // Status 1 says that no user holds the name.
  if (!reply.record)
    setCheck(Failed);
  else
    setCheck(reply.record->status == 1 ? Invalid : Valid);
}

QCoro::Task<void> ContactFormViewModel::checkAddress(QString address) {
  CoroutineGuard guard(this, repository_, &checks_);
  const Outcome<ValidateAddressResponse> reply = co_await repository_.customersApi().validateAddress(address);
  if (!guard)
    co_return;
  // A check that got no answer says nothing of the address: it is no wrong address.
  if (!reply.record) {
    setCheck(Failed);
    co_return;
  }
  const ValidateAddressResponse& answer = *reply.record;
  if (answer.status != 0 && kind_ == Kind::AddAddress && answer.details) {
    // The wallet type follows the address: the last currency of that name.
    const QList<CurrencyModel>& currencies = sessionCubit_.session().currencyList;
    // With no match, a wallet type chosen earlier stays.
    for (auto it = currencies.crbegin(); it != currencies.crend(); ++it) {
      if (it->name == answer.details->network) {
        network_ = *it;
        break;
      }
    }
  }
  // Comes after network_ is set, because setCheck() may run a waiting submit(), and record() then
  // needs the wallet type.
  setCheck(answer.status == 0 ? Invalid : Valid);
}

void ContactFormViewModel::setCheck(Check check) {
  check_ = check;
  emit formChanged();
  if (check != Checking && submitWhenChecked_) {
    // Cleared before submit(): after a Failed check submit() starts another one, and a flag still
    // set would repeat that for as long as the checks fail.
    submitWhenChecked_ = false;
    submit();
  }
}

void ContactFormViewModel::chooseNetwork(const QString& coin, const QString& network, const QString& assetType) {
  network_ = findCurrency(coin, network, assetType, sessionCubit_.session().currencyList);
  emit formChanged();
}

void ContactFormViewModel::submit() {
  if (working())
    return;
  if (check_ == Checking) {
    submitWhenChecked_ = true; // saved, or refused, once the answer for this text is in
    return;
  }
  if (check_ == Failed) {
    toastError(internal_ ? "The username could not be checked. Please try again."
                         : "The address could not be checked. Please try again.");
    startCheck(true);
    return;
  }
  if (std::optional<ContactsModel> contact = record())
    save(std::move(*contact));
}

// The tests run in a fixed order and stop at the first that fails, so one attempt shows one toast.
std::optional<ContactsModel> ContactFormViewModel::record() {
  const QString text = checkedText();
  if (internal_ && (text.isEmpty() || check_ != Valid)) {
    toastError("Username does not exist");
    return std::nullopt;
  }
  if (!internal_ && (text.isEmpty() || check_ != Valid)) {
    toastError("Please enter valid address");
    return std::nullopt;
  }
  if (kind_ == Kind::AddAddress && !network_) {
    toastError("Select Wallet Type");
    return std::nullopt;
  }
  const QString name = name_.trimmed();
  if (name.isEmpty()) {
    toastError("Please enter valid name for your contact");
    return std::nullopt;
  }
  // An edited contact may keep its own name, as its index is left out of the search.
  if (contacts_ && contacts_->nameTaken(name, editing_ ? editingIndex_ : -1)) {
    toastError("A contact with this name already exists");
    return std::nullopt;
  }
  ContactsModel contact;
  if (editing_) {
    // Starts from the stored record, so that fields this form does not touch keep their values.
    contact = *editing_->contact;
    if (internal_)
      contact.username = text;
    else
      contact.address = text;
    contact.status.reset();
  } else if (internal_) {
    contact.username = text;
    contact.address = QString();
    contact.isInternal = true;
    contact.selectedAssetType.clear();
    contact.status = QString();
  } else {
    contact.address = text;
    contact.addressCurrencyImage = network_->icon;
    contact.coin = network_->coin;
    contact.currency = network_->name;
    contact.status = QString();
    contact.selectedAssetType = network_->type;
    contact.tokenNetwork = network_->isToken() ? network_->network : QString();
  }
  contact.name = name;
  return contact;
}

QCoro::Task<void> ContactFormViewModel::save(ContactsModel contact) {
  if (!contacts_)
    co_return;
  // Without checks_, an edit made during the save does not discard its result.
  CoroutineGuard guard(this, repository_);
  const auto working = working_.hold();
  bool done = false;
  if (editing_) {
    // Copies in the coroutine's own frame, which outlast the form if the dialog closes during the
    // update.
    const StoredContact chosen = *editing_;
    const qsizetype hint = editingIndex_;
    done = co_await contacts_->update(chosen, hint, std::move(contact));
  } else {
    done = co_await contacts_->add(std::move(contact));
  }
  // Needs both: the form still exists, and the contacts view model reported success.
  if (guard && done)
    emit saved();
}
