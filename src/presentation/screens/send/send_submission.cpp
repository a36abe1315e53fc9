// The summary, the countdown of its quote, the confirmation and the send of SendViewModel.
#include "presentation/screens/send/send_view_model.h"

#include "data/models/passcode_check.h"
#include "data/repositories/repository.h"
#include "lang/localization.h"
#include "presentation/screens/home/home_view_model.h"
#include "presentation/session/session_view_models.h"
#include "state/session_cubit.h"
#include "state/user_session.h"
#include "utilities/money_format.h"
#include "utilities/overlay_scope.h"
#include "utilities/toast_service.h"
#include "utilities/utils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

// Recipient and figures come from the snapshot, not from the form's fields, so the user reads the
// values that send() works with. The map is empty until a quote has been accepted.
QVariantMap SendViewModel::summary() const {
  if (!currency_ || !snapshot_)
    return {};
  const CurrencyModel& c = *currency_;
  const FeeAndAmountAfterSendModel& f = snapshot_->figures;
  const bool token = c.isToken();
  const bool internal = snapshot_->inputs.internal;
  const QString coin = c.coin.toUpper();
  const QString feeUnit = (token ? c.networkId : c.coin).toUpper();
  // The contact's name appears only while the quoted recipient is still the one setContact() was
  // given. Address, look-alike and network stay empty for an internal send, which is shown by its
  // username.
  return {
      {QStringLiteral("title"), i18n(QStringLiteral("Send")) + QLatin1Char(' ') + coin},
      {QStringLiteral("coin"), coin},
      {QStringLiteral("total"), MoneyFormat::format(f.totalAmount, MoneyFormat::Style::Truncated)},
      {QStringLiteral("totalInDollar"),
       QStringLiteral("≈ ") +
           MoneyFormat::format(f.totalAmountInDollar, MoneyFormat::Style::Fiat, MoneyFormat::Unit::dollarUsd())},
      {QStringLiteral("to"), snapshot_->inputs.recipient + (internal ? QStringLiteral(".velorapay") : QString())},
      {QStringLiteral("contactName"),
       !contactName_.isEmpty() && snapshot_->inputs.recipient.compare(contactRecipient_, Qt::CaseInsensitive) == 0
           ? contactName_
           : QString()},
      {QStringLiteral("address"), internal ? QString() : groupedAddress(snapshot_->address)},
      {QStringLiteral("lookalike"), internal ? QString() : lookalikeOf(snapshot_->address, knownAddresses())},
      {QStringLiteral("network"), internal ? QString() : (token ? c.network : c.name)},
      // The summary sets the fee's unit two blanks off its figure.
      {QStringLiteral("networkFee"),
       MoneyFormat::format(f.networkFee, MoneyFormat::Style::Truncated,
                           MoneyFormat::Unit::code(QLatin1Char(' ') + feeUnit)) +
           QStringLiteral(" (") +
           MoneyFormat::format(f.networkFeeInDollar, MoneyFormat::Style::Fiat, MoneyFormat::Unit::usd()) +
           QLatin1Char(')')},
      {QStringLiteral("type"), i18n(internal ? QStringLiteral("Internal") : QStringLiteral("External"))},
      {QStringLiteral("receive"),
       MoneyFormat::format(f.sendAmount, MoneyFormat::Style::Truncated, MoneyFormat::Unit::code(coin))},
      {QStringLiteral("receiveInDollar"),
       QStringLiteral("≈") +
           MoneyFormat::format(f.sendAmountInDollar, MoneyFormat::Style::Fiat, MoneyFormat::Unit::usd())},
  };
}

// -1 means that no expiry is set, 0 that it has passed. Part seconds round up, so 0 shows only
// once the time is really over: 4001 ms left reads 5, and 1 ms reads 1.
int SendViewModel::secondsLeft() const {
  if (!quoteExpiry_)
    return -1;
  const qint64 left = *quoteExpiry_ - Utils::now().toMSecsSinceEpoch();
  return left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
}

bool SendViewModel::canConfirm() const {
  // snapshotIsCurrent() has to come first, because it also establishes that snapshot_ holds a
  // value before it is dereferenced.
  return snapshotIsCurrent() && snapshot_->figures.status == 1 && !sending_ && !outcomeUnknown_;
}

void SendViewModel::summaryOpened() {
  // The timer's first timeout comes a full interval later, so one tick is run by hand to show the
  // time, and to refresh an expired quote, at once.
  countdown_.start();
  tick();
}

void SendViewModel::summaryClosed() {
  countdown_.stop();
}

void SendViewModel::tick() {
  emit countdownChanged();
  // A quote or send under way only puts the refresh off, as the running timer asks again at the
  // next tick.
  if (!quoteExpiry_ || secondsLeft() > 0 || quoting_ || sending_)
    return;
  // One refresh per expiry: a refresh that fails leaves the expiry as it was, and no other follows.
  if (refreshedExpiry_ == quoteExpiry_ || refreshCount_ >= RefreshLimit)
    return;
  refreshedExpiry_ = quoteExpiry_;
  // open() sets the count back to 0, so a summary left standing stops asking on its own after
  // RefreshLimit refreshes.
  ++refreshCount_;
  requestQuote();
}

// Missing details or a missing setting count as no passcode needed; only the value "1" asks for
// one.
bool SendViewModel::needsPasscode() const {
  const Session& session = sessionCubit_->session();
  return session.details && session.details->twofaAuth && session.details->twofaAuth->value == QStringLiteral("1");
}

bool SendViewModel::checkPasscode(const QString& digits) {
  // The answer is kept for confirm(), and a wrong entry after a right one withdraws it. send()
  // clears it, so an accepted passcode serves one send.
  passcodeAccepted_ = passcodeMatches(sessionCubit_->session(), digits);
  return passcodeAccepted_;
}

// Asked for by the user, so it does not count towards RefreshLimit. After a send with an unknown
// outcome, a good new quote is what clears outcomeUnknown_ and lets canConfirm() succeed again.
void SendViewModel::requestNewQuote() {
  if (sending_)
    return;
  // The balances are read again as well: a send that timed out may have gone through since.
  if (outcomeUnknown_)
    refreshSession();
  requestQuote();
}

void SendViewModel::confirm() {
  // send() repeats the canConfirm() test but not the passcode test, so a send has to come through
  // here.
  if (!canConfirm() || (needsPasscode() && !passcodeAccepted_))
    return;
  send();
}

// Gives HTML with a blank after every four characters and the first and last six in bold.
// "0x12345678abcd" reads "0x12 3456 78ab cd", with everything bold except "56".
QString SendViewModel::groupedAddress(const QString& address) {
  const qsizetype n = address.size();
  QString html;
  for (qsizetype i = 0; i < n; ++i) {
    if (i > 0 && i % 4 == 0)
      html += QLatin1Char(' ');
    // Escaped one by one because the address can be text the user typed: a "<" in it must not
    // start a tag.
    const QString ch = QString(address[i]).toHtmlEscaped();
    html += i < 6 || i >= n - 6 ? QStringLiteral("<b>") + ch + QStringLiteral("</b>") : ch;
  }
  // Each bold character was given its own pair of tags; dropping the inner ones leaves one run per
  // stretch, broken only at the blanks.
  return html.replace(QStringLiteral("</b><b>"), QString());
}

// Returns the first known address that agrees with this one at both ends but is not the same.
// "0xabcd11119876" and "0xABCD22229876" share "abcd" and "9876" and differ between, so the known
// one is returned; "" means none.
QString SendViewModel::lookalikeOf(const QString& address, const QStringList& known) {
  // The characters people check: the ends, after a "0x" that every Ethereum address shares.
  constexpr int Ends = 4;
  const auto body = [](const QString& a) {
    return a.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? a.mid(2) : a;
  };
  const QString wanted = body(address);
  // With 8 characters or fewer the two ends cover the whole address, and no middle is left to
  // differ.
  if (wanted.size() <= 2 * Ends)
    return {};
  for (const QString& other : known) {
    const QString candidate = body(other);
    // The address itself, in whatever case, is no look-alike, so an earlier recipient raises no
    // warning about itself.
    if (candidate.compare(wanted, Qt::CaseInsensitive) == 0 || candidate.size() <= 2 * Ends)
      continue;
    if (candidate.left(Ends).compare(wanted.left(Ends), Qt::CaseInsensitive) == 0 &&
        candidate.right(Ends).compare(wanted.right(Ends), Qt::CaseInsensitive) == 0)
      return other;
  }
  return {};
}

// The session's recipients come first, then the contacts' addresses. The contacts are JSON held as
// text: text that does not parse gives an empty array, and entries without an address are passed
// over.
QStringList SendViewModel::knownAddresses() const {
  QStringList known;
  if (UserSession* session = userSession())
    known = session->recipients();
  const Session& current = sessionCubit_->session();
  if (current.details && current.details->contacts && current.details->contacts->value) {
    const QJsonArray contacts = QJsonDocument::fromJson(current.details->contacts->value->toUtf8()).array();
    for (const QJsonValue& contact : contacts)
      if (const QString address = contact.toObject().value(QStringLiteral("address")).toString(); !address.isEmpty())
        known.append(address);
  }
  return known;
}

QCoro::Task<void> SendViewModel::send() {
  if (!repository_ || !currency_ || !canConfirm())
    co_return;
  CoroutineGuard guard(this, *repository_);
  // Copies, because the form and the snapshot can change while the reply is awaited; the recipient
  // recorded afterwards must be the one the money was sent to.
  const QuoteSnapshot snapshot = *snapshot_;
  const CurrencyModel currency = *currency_;
  // From here the quote neither refreshes nor counts down, and a second Confirm does nothing.
  sending_ = true;
  passcodeAccepted_ = false;
  quoteExpiry_.reset();
  // A quote still on its way is given up, so that its answer cannot replace the snapshot during
  // the send. It then returns before clearing quoting_, which is why the flag is cleared here.
  quotes_.dropAll();
  quoting_ = false;
  emit sendStateChanged();
  emit countdownChanged();
  OverlayScope progress(UiServices::OverlayKind::Transaction,
                        {{QStringLiteral("isInternal"), snapshot.inputs.internal}});
  const QString chain = currency.net.toLower(); // made before the co_await, as GCC 12 needs
  const Outcome<SendResponseModel> outcome = co_await repository_->customersApi().sendOutcome(
      snapshot.address, snapshot.amountInCoin, chain, currency.coin, currency.type);
  const std::optional<SendResponseModel>& reply = outcome.record;
  // Tested before any member is touched again after the wait.
  if (!guard)
    co_return;
  progress.close();
  sending_ = false;
  // There are three endings: a reply with a status other than 0 is a success, an unknown outcome
  // blocks Confirm until a new quote, and anything else is a failure that leaves the snapshot in
  // place for another try, with the passcode asked for again where one is needed.
  if (reply && reply->status != 0) {
    // Filled before sent() is emitted, so that a handler can already read the hash and the
    // explorer.
    result_ = {{QStringLiteral("hash"), reply->hash.value_or(QString())},
               {QStringLiteral("explorer"), reply->explorer}};
    if (UserSession* session = userSession())
      session->recipients().append(snapshot.address);
    emit sendStateChanged();
    emit sent();
    refreshSession();
    co_return;
  }
  if (outcome.unknown) {
    // The backend may have carried it out: the figures stay in view, but no second send goes
    // without a new quote.
    outcomeUnknown_ = true;
    emit sendStateChanged();
    fToast().toast(i18n(QStringLiteral("We could not confirm whether this payment went through. Check your "
                                       "transactions before sending again.")),
                   ToastService::Warning);
    refreshSession();
    co_return;
  }
  // The backend's own message is shown when there is a reply, and a general one when there is
  // none.
  emit sendStateChanged();
  fToast().toast(i18n(reply ? reply->msg : QStringLiteral("send error")), ToastService::Error);
}

// A user session can be had only after use() has set all three pointers together, so the other two
// are dereferenced without a test.
void SendViewModel::refreshSession() {
  // The session's own refresh, which outlives this dialog: Done may close it at once.
  if (UserSession* session = userSession())
    SessionViewModels::home(*session, *repository_, *sessionCubit_).refresh();
}
