/*
 * Holds the send form and turns its edits into a quote. open() comes first, since without a
 * currency the rules and requests do nothing. An edit changes a field, the amount rules set the
 * error and the figures, and a debounced request asks the backend; a good answer becomes the
 * snapshot that the summary and the send read. An answer counts only while the form still holds
 * the inputs it was asked for. rate_ begins with the rate fetched at opening and is then replaced
 * by that of each accepted quote.
 */
#include "presentation/screens/send/send_view_model.h"

#include "data/repositories/repository.h"
#include "lang/localization.h"
#include "my_app.h"
#include "presentation/screens/select_currency/currency_rows.h"
#include "presentation/screens/send/send_rules.h"
#include "state/session_cubit.h"
#include "state/sessions.h"
#include "state/user_session.h"
#include "utilities/money_format.h"
#include "utilities/toast_service.h"
#include "utilities/ui_services.h"
#include "utilities/utils.h"

SendViewModel::SendViewModel(QObject* parent) : PageState(parent) {
  // Only set up here; summaryOpened() starts the timer and summaryClosed() stops it.
  countdown_.setInterval(1000);
  connect(&countdown_, &QTimer::timeout, this, &SendViewModel::tick);
}

SendViewModel::SendViewModel(Repository& repository, SessionCubit& sessionCubit, Sessions& sessions, QObject* parent)
    : SendViewModel(parent) {
  use(repository, sessionCubit, sessions);
}

void SendViewModel::attach(MyApp& app) {
  use(app.repository(), app.blocProviders().sessionCubit(), app.sessions());
}

// The three are borrowed, not owned, and are set together, so later code can take one as a sign of
// the others.
void SendViewModel::use(Repository& repository, SessionCubit& sessionCubit, Sessions& sessions) {
  repository_ = &repository;
  sessionCubit_ = &sessionCubit;
  sessions_ = &sessions;
}

UserSession* SendViewModel::userSession() const {
  return sessions_ ? sessions_->current() : nullptr;
}

bool SendViewModel::open(const QString& coin, const QString& assetType, const QString& network,
                         const QString& transactionType, const QString& recipient) {
  // The currency is a copy, so a session refresh while the dialog is open does not change the one
  // it works with.
  currency_ =
      sessionCubit_ ? findCurrency(coin, network, assetType, sessionCubit_->session().currencyList) : std::nullopt;
  emit currencyChanged();
  if (!currency_) {
    fToast().toast(i18n(QStringLiteral("This currency is no longer in your wallet.")), ToastService::Error);
    return false;
  }
  // The unit switch stays where it was at the last opening in this session.
  if (UserSession* session = userSession())
    inDollars_ = session->sendsInDollars();
  internal_ = transactionType == QLatin1String("internalcontacts");
  // Kept as given; currentInputs() normalises it whenever it is compared or quoted.
  recipient_ = recipient;
  amountText_.clear();
  amountError_.clear();
  refreshCount_ = 0;
  setFigures(FeeAndAmountAfterSendModel::zeros(9));
  emit formChanged();
  // Not awaited: the form is usable at once, and when the rate arrives an amount typed meanwhile
  // is judged again.
  fetchRate();
  return true;
}

void SendViewModel::setContact(const QString& name, const QString& recipient) {
  contactName_ = name;
  // Needs internal_ as open() has set it, so it must be called after open(). Normalising it the
  // way the snapshot's recipient is normalised lets summary() compare the two.
  contactRecipient_ = SendRules::normalizeRecipient(recipient, internal_);
}

QVariantMap SendViewModel::currency() const {
  if (!currency_)
    return {};
  const QList<CurrencyModel>& all = sessionCubit_->session().currencyList;
  QVariantMap row = currencyRow(*currency_, all);
  row.insert(QStringLiteral("balanceLine"),
             MoneyFormat::format(currency_->balance, MoneyFormat::balanceOf(currency_->coin),
                                 MoneyFormat::Unit::code(currency_->coin.toUpper())));
  return row;
}

QString SendViewModel::amountUnit() const {
  return inDollars_ ? QStringLiteral("USD") : (currency_ ? currency_->coin.toUpper() : QString());
}

QString SendViewModel::otherUnit() const {
  return inDollars_ ? (currency_ ? currency_->coin.toUpper() : QString()) : QStringLiteral("USD");
}

QString SendViewModel::networkFeeText() const {
  if (!currency_)
    return {};
  // A token's fee is shown in the unit of its network, not of the token, while totalText() gives
  // the total in the currency's own unit.
  const QString unit = currency_->isToken() ? currency_->networkId : currency_->coin;
  return MoneyFormat::format(figures_.networkFee, MoneyFormat::Style::Truncated,
                             MoneyFormat::Unit::code(unit.toUpper())) +
         QStringLiteral(" (") +
         MoneyFormat::format(figures_.networkFeeInDollar, MoneyFormat::Style::Fiat, MoneyFormat::Unit::dollarUsd()) +
         QLatin1Char(')');
}

QString SendViewModel::totalText() const {
  if (!currency_)
    return {};
  return MoneyFormat::format(figures_.totalAmount, MoneyFormat::Style::Truncated,
                             MoneyFormat::Unit::code(currency_->coin.toUpper())) +
         QStringLiteral(" (") +
         MoneyFormat::format(figures_.totalAmountInDollar, MoneyFormat::Style::Fiat, MoneyFormat::Unit::dollarUsd()) +
         QLatin1Char(')');
}

// The recipient is cleared because an address means nothing as a username, nor the reverse. The
// amount is judged again because the minimum holds for outside addresses only: one below it loses
// its error on the Internal page.
void SendViewModel::chooseInternal(bool internal) {
  internal_ = internal;
  recipient_.clear();
  emit formChanged();
  applyAmountRules();
}

void SendViewModel::editRecipient(const QString& text) {
  if (text == recipient_)
    return;
  // The old snapshot stays, but snapshotIsCurrent() no longer matches once the normalised
  // recipient differs; blanks added around the text change nothing.
  recipient_ = text;
  emit formChanged();
  // A username is looked up once typing pauses; an address is checked by its quote.
  if (!amountText_.isEmpty())
    scheduleQuote();
}

void SendViewModel::pasteRecipient() {
  const std::optional<QString> pasted = Utils::getClipboardText();
  if (!pasted || pasted->trimmed().isEmpty())
    return;
  recipient_ = SendRules::normalizeRecipient(*pasted, internal_);
  emit formChanged();
  if (!amountText_.isEmpty())
    scheduleQuote();
}

// Returns what the field may keep, so that the view can put it in place of what was typed. The
// rules run only if that differs: a letter typed after "12" still keeps "12" and starts no
// request.
QString SendViewModel::editAmount(const QString& text) {
  const QString kept = currency_ ? SendRules::filterAmount(text, currency_->name) : QString();
  if (kept != amountText_) {
    amountText_ = kept;
    applyAmountRules();
  }
  return kept;
}

void SendViewModel::flipUnit() {
  inDollars_ = !inDollars_;
  // Remembered in the user session, where open() reads it back for the next dialog.
  if (UserSession* session = userSession())
    session->sendsInDollars() = inDollars_;
  // The same digits would mean another sum in the other unit, so the amount is dropped along with
  // any request waiting for it.
  amountText_.clear();
  amountError_.clear();
  emit formChanged();
  debouncer_.cancel();
}

void SendViewModel::applyAmountRules() {
  if (!currency_)
    return;
  if (amountText_.isEmpty()) {
    amountError_.clear();
    debouncer_.cancel();
    // Status 0 makes continueToSummary() ask for an amount; the 9 set below for an error brings no
    // toast, as the error text already stands under the field.
    setFigures(FeeAndAmountAfterSendModel::zeros(0));
    emit formChanged();
    return;
  }
  const double amount = SendRules::amountValue(amountText_).value_or(0);
  const SendRules::AmountCheck check = SendRules::checkAmount(amount, inDollars_, rate_, *currency_, internal_);
  amountError_ = check.error;
  if (!check.error.isEmpty())
    setFigures(FeeAndAmountAfterSendModel::zeros(9));
  emit formChanged();
  // No error does not mean quotable: 0 on the Internal page has neither. The waiting request is
  // then cancelled, since it was scheduled for an earlier amount.
  if (check.quotable)
    scheduleQuote();
  else
    debouncer_.cancel();
}

void SendViewModel::scheduleQuote() {
  debouncer_.run([this] {
    // Everything is tested when the pause ends, not when it begins, because the recipient, page or
    // rate may have changed in between.
    if (!currency_ || SendRules::normalizeRecipient(recipient_, internal_).isEmpty())
      return;
    const double amount = SendRules::amountValue(amountText_).value_or(0);
    if (SendRules::checkAmount(amount, inDollars_, rate_, *currency_, internal_).quotable)
      requestQuote();
  });
}

QuoteInputs SendViewModel::currentInputs() const {
  return {SendRules::normalizeRecipient(recipient_, internal_), amountText_, internal_, inDollars_};
}

bool SendViewModel::snapshotIsCurrent() const {
  // Comparing the inputs spares each edit from having to discard the snapshot: typing the old
  // amount again makes it current once more.
  return snapshot_ && snapshot_->inputs == currentInputs();
}

void SendViewModel::setFigures(const FeeAndAmountAfterSendModel& figures) {
  figures_ = figures;
  emit figuresChanged();
}

bool SendViewModel::continueToSummary() {
  const QuoteInputs inputs = currentInputs();
  if (inputs.recipient.isEmpty()) {
    fToast().toast(i18n(QStringLiteral("Please enter recipient address before proceeding")), ToastService::Error);
    return false;
  }
  // Status 1 alone is not enough: after an edit without an error the earlier figures stay until
  // the new answer, and only the snapshot's inputs show that they are out of date.
  if (figures_.status == 1 && amountError_.isEmpty() && snapshotIsCurrent())
    return true;
  if (figures_.status == 0)
    fToast().toast(i18n(QStringLiteral("Please enter valid amount")), ToastService::Error);
  else if (figures_.status == 3)
    fToast().toast(i18n(QStringLiteral("Please enter valid username")), ToastService::Error);
  return false;
}

QCoro::Task<void> SendViewModel::fetchRate() {
  if (!repository_ || !currency_)
    co_return;
  CoroutineGuard guard(this, *repository_, &rates_);
  const QString id = currency_->isToken() ? currency_->cgId : currency_->name;
  const CurrencyRateResponse answer = co_await repository_->customersApi().getCoinRate(id);
  // A quote's rate, once there is one, is newer than the opening's.
  if (!guard || snapshot_)
    co_return;
  rate_ = answer.usd;
  // With no rate a dollar amount is not quotable, so one typed before this answer gets its request
  // only now.
  applyAmountRules();
}

// The parameters are taken by value because a reference could dangle while the coroutine is
// suspended. nullopt means that no user was found, which the caller shows as status 3; "" means a
// user without a fitting address.
QCoro::Task<std::optional<QString>> SendViewModel::resolveUsername(QString username, CurrencyModel currency) {
  const UsernameAddressesResponse answer = co_await repository_->customersApi().getInternalUsernameAddresses(username);
  if (answer.status != 1 || answer.addressesList.isEmpty())
    co_return std::nullopt;
  // The last centralized address on the currency's chain; a user without one gives "", which
  // the backend's quote then refuses.
  QString address;
  for (const UsernameAddressModel& entry : answer.addressesList) {
    const QString chain = entry.blockchain.toLower();
    const bool fits =
        chain == currency.coin || chain == currency.networkId || entry.blockChainRel.toLower() == currency.network;
    if (fits && entry.scope.toLower() == QLatin1String("centralized"))
      address = entry.address;
  }
  co_return address;
}

// Waits up to twice, for the username's address and then for the quote, and after each wait drops
// out if the request was superseded or the form has changed.
QCoro::Task<void> SendViewModel::requestQuote() {
  if (!repository_ || !currency_)
    co_return;
  CoroutineGuard guard(this, *repository_, &quotes_);
  // Fixed before the first wait, so that the answer is worked out from the very values it was
  // asked for.
  const QuoteInputs inputs = currentInputs();
  const CurrencyModel currency = *currency_;
  const double amount = SendRules::amountValue(inputs.amountText).value_or(0);
  quoting_ = true;
  emit figuresChanged();
  QString address = inputs.recipient;
  if (inputs.internal) {
    const std::optional<QString> found = co_await resolveUsername(inputs.recipient, currency);
    if (!guard || currentInputs() != inputs)
      co_return;
    if (!found) {
      quoting_ = false;
      fToast().toast(i18n(QStringLiteral("Please enter valid username")), ToastService::Error);
      setFigures(FeeAndAmountAfterSendModel::zeros(3));
      co_return;
    }
    address = *found;
  }
  // The amount asked for: the dollar amount is converted at the newest known rate.
  const std::optional<QString> asked =
      SendRules::amountInCoinText(inputs.amountText, inputs.inDollars, snapshot_ ? snapshot_->rate : rate_);
  if (!asked) {
    quoting_ = false;
    emit figuresChanged();
    co_return;
  }
  // Every argument is made before the co_await: GCC 12 mishandles the temporaries of a
  // conditional expression inside one (it freed them twice).
  const bool token = currency.isToken();
  const QString chainKey = (token ? currency.networkId : currency.net).toLower();
  const std::optional<QString> tokenKey = token ? std::optional<QString>(currency.coin.toLower()) : std::nullopt;
  const QString assetType = currency.type.toLower();
  const SendQuoteModel quote =
      co_await repository_->customersApi().getSendQuote(address, *asked, chainKey, tokenKey, assetType);
  // Only the newest answer, for the inputs the form still holds, is shown.
  if (!guard || currentInputs() != inputs)
    co_return;
  quoting_ = false;
  // Status 0 is a refusal: its message is shown and the earlier figures stay. Any other status
  // goes on into the figures, but only 1 can be confirmed.
  if (quote.status == 0) {
    emit figuresChanged();
    fToast().toast(i18n(quote.msg), ToastService::Error);
    co_return;
  }
  std::optional<QuoteSnapshot> snapshot = snapshotOf(quote, inputs, address, amount, token);
  if (!snapshot) {
    amountError_ = i18n(QStringLiteral("Please enter valid amount"));
    emit formChanged();
    emit figuresChanged();
    co_return;
  }
  // Taken over for the next checkAmount(), so that later dollar amounts are held against the
  // balance at this rate.
  rate_ = snapshot->rate;
  snapshot_ = std::move(snapshot);
  setFigures(snapshot_->figures);
  // The lifetime runs from the arrival of the answer. The new value also differs from
  // refreshedExpiry_, which allows tick() one more refresh when it passes.
  quoteExpiry_ = Utils::now().toMSecsSinceEpoch() + QuoteLifetimeMs;
  outcomeUnknown_ = false;
  emit countdownChanged();
  emit sendStateChanged();
}
