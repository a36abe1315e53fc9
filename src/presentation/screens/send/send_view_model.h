#pragma once

#include "data/models/currency_model.h"
#include "presentation/screens/page_state.h"
#include "presentation/screens/send/fee_quote.h"
#include "state/coroutine_guard.h"
#include "utilities/debouncer.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class Repository;
class SessionCubit;
class Sessions;
class UserSession;

// One opening of the send dialog, from the form to the result: owned by the dialog. Every
// quote carries what it was asked for; an answer counts only while it is the newest and the
// form still holds those inputs, and Continue, the summary, the refreshes and the send all
// use that snapshot, never fields a later answer or keystroke may have changed.
class SendViewModel : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool found READ found NOTIFY currencyChanged)
  Q_PROPERTY(QVariantMap currency READ currency NOTIFY currencyChanged)
  Q_PROPERTY(bool internal READ internal NOTIFY formChanged)
  Q_PROPERTY(QString recipient READ recipient NOTIFY formChanged)
  Q_PROPERTY(bool usernameIsEmpty READ usernameIsEmpty NOTIFY formChanged)
  Q_PROPERTY(QString amountText READ amountText NOTIFY formChanged)
  Q_PROPERTY(bool inDollars READ inDollars NOTIFY formChanged)
  Q_PROPERTY(QString amountUnit READ amountUnit NOTIFY formChanged)
  Q_PROPERTY(QString otherUnit READ otherUnit NOTIFY formChanged)
  Q_PROPERTY(QString amountError READ amountError NOTIFY formChanged)
  Q_PROPERTY(QString networkFeeText READ networkFeeText NOTIFY figuresChanged)
  Q_PROPERTY(QString totalText READ totalText NOTIFY figuresChanged)
  Q_PROPERTY(bool quoting READ quoting NOTIFY figuresChanged)
  Q_PROPERTY(QVariantMap summary READ summary NOTIFY figuresChanged)
  Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY countdownChanged)
  Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY sendStateChanged)
  Q_PROPERTY(bool sending READ sending NOTIFY sendStateChanged)
  Q_PROPERTY(bool outcomeUnknown READ outcomeUnknown NOTIFY sendStateChanged)
  Q_PROPERTY(QVariantMap result READ result NOTIFY sendStateChanged)

public:
  static constexpr int QuoteLifetimeMs = 10'000;
  static constexpr int RefreshLimit = 60;

  // Without an application (a page drawn on its own) there is no currency and no backend.
  explicit SendViewModel(QObject* parent = nullptr);
  SendViewModel(Repository& repository, SessionCubit& sessionCubit, Sessions& sessions, QObject* parent = nullptr);

  // Opens the form for the session currency with that coin (and network, for a token), for
  // a purpose: "internalcontacts" opens the username page. Returns false, with an error toast,
  // when the wallet no longer lists that currency.
  Q_INVOKABLE bool open(const QString& coin, const QString& assetType, const QString& network,
                        const QString& transactionType, const QString& recipient = {});

  // The form was opened for a saved contact: the summary names it while the recipient is
  // still the contact's.
  Q_INVOKABLE void setContact(const QString& name, const QString& recipient);

  bool found() const { return currency_.has_value(); }
  QVariantMap currency() const;
  bool internal() const { return internal_; }
  QString recipient() const { return recipient_; }
  bool usernameIsEmpty() const { return recipient_.isEmpty(); }
  QString amountText() const { return amountText_; }
  bool inDollars() const { return inDollars_; }
  QString amountUnit() const;
  QString otherUnit() const;
  QString amountError() const { return amountError_; }
  QString networkFeeText() const;
  QString totalText() const;
  bool quoting() const { return quoting_; }

  // The form.
  Q_INVOKABLE void chooseInternal(bool internal);
  // Typed text (returns it as kept); pasted text replaces the field.
  Q_INVOKABLE void editRecipient(const QString& text);
  Q_INVOKABLE void pasteRecipient();
  // Returns what the amount field keeps of the text.
  Q_INVOKABLE QString editAmount(const QString& text);
  Q_INVOKABLE void flipUnit();
  // True when the summary may open; otherwise says why in a toast (or not at all, when the
  // error line under the amount already does).
  Q_INVOKABLE bool continueToSummary();

  // The summary and the send (send_submission.cpp).
  QVariantMap summary() const;
  int secondsLeft() const;
  bool canConfirm() const;
  bool sending() const { return sending_; }
  bool outcomeUnknown() const { return outcomeUnknown_; }
  QVariantMap result() const { return result_; }
  // The summary opened: an expired quote is refreshed at once, and the countdown runs.
  Q_INVOKABLE void summaryOpened();
  Q_INVOKABLE void summaryClosed();
  // One tick of the countdown on the application clock: an expired quote is refreshed once
  // per expiry, at most RefreshLimit times per opening.
  Q_INVOKABLE void tick();
  // True when the account confirms sends with the passcode.
  Q_INVOKABLE bool needsPasscode() const;
  // The passcode dialog's check; a match lets the next confirm() send.
  Q_INVOKABLE bool checkPasscode(const QString& digits);
  // Asks for a new quote after a send whose outcome is unknown, and reads the balances again.
  Q_INVOKABLE void requestNewQuote();
  Q_INVOKABLE void confirm();

  // The address shown on the summary: in blocks of four, the first and last six characters
  // in bold, as rich text with the address escaped.
  static QString groupedAddress(const QString& address);
  // A known address that only looks like `address`: the same first and last four characters,
  // another middle (an address-poisoning lookalike). Empty when none.
  static QString lookalikeOf(const QString& address, const QStringList& known);

  QCoro::Task<void> requestQuote();
  QCoro::Task<void> send();

signals:
  void currencyChanged();
  void formChanged();
  void figuresChanged();
  void countdownChanged();
  void sendStateChanged();
  // A good send: the result page opens over the summary.
  void sent();

private:
  void attach(MyApp& app) override;
  void use(Repository& repository, SessionCubit& sessionCubit, Sessions& sessions);
  // The session this opening belongs to (null for a page drawn on its own).
  UserSession* userSession() const;
  QuoteInputs currentInputs() const;
  bool snapshotIsCurrent() const;
  void applyAmountRules();
  void scheduleQuote();
  void setFigures(const FeeAndAmountAfterSendModel& figures);
  // The deposit address of that user for the currency; nullopt when no user has the name.
  QCoro::Task<std::optional<QString>> resolveUsername(QString username, CurrencyModel currency);
  QCoro::Task<void> fetchRate();
  void refreshSession();
  QStringList knownAddresses() const;

  Repository* repository_ = nullptr;
  SessionCubit* sessionCubit_ = nullptr;
  Sessions* sessions_ = nullptr;
  std::optional<CurrencyModel> currency_;
  bool internal_ = false;
  QString recipient_;
  QString contactName_;
  QString contactRecipient_; // normalised as quotes are
  QString amountText_;
  bool inDollars_ = false;
  QString amountError_;
  double rate_ = 0;
  FeeAndAmountAfterSendModel figures_;
  std::optional<QuoteSnapshot> snapshot_;
  std::optional<qint64> quoteExpiry_;
  std::optional<qint64> refreshedExpiry_;
  int refreshCount_ = 0;
  bool quoting_ = false;
  bool sending_ = false;
  bool outcomeUnknown_ = false;
  bool passcodeAccepted_ = false;
  QVariantMap result_;
  Debouncer debouncer_{std::chrono::milliseconds(500)};
  QTimer countdown_;
  RequestGenerations quotes_;
  RequestGenerations rates_;
};
