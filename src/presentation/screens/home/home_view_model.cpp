#include "presentation/screens/home/home_view_model.h"

#include "data/repositories/repository.h"
#include "lang/localization.h"
#include "presentation/screens/select_currency/currency_rows.h"
#include "state/session_cubit.h"
#include "state/user_session.h"
#include "utilities/money_format.h"
#include "utilities/toast_service.h"
#include "utilities/utils.h"

#include <QVariantMap>

HomeViewModel::HomeViewModel(Repository& repository, SessionCubit& sessionCubit, UserSession& userSession,
                             QObject* parent)
    : QObject(parent), repository_(repository), sessionCubit_(sessionCubit), userSession_(userSession) {
  connect(&sessionCubit_, &SessionCubit::stateChanged, this, &HomeViewModel::showSession);
  showSession();
  // A token handed out while the account is signed in (a refresh, or the fresh one after the
  // account signed in) goes to the account at once, not at the next opening.
  connect(&userSession_, &UserSession::pushTokenChanged, this, [this] { checkFirebaseToken(); });
}

QString HomeViewModel::total() const {
  return MoneyFormat::format(sessionCubit_.session().accountValueInDollar, MoneyFormat::Style::Total,
                             MoneyFormat::Unit::dollar());
}

QString HomeViewModel::shareText(const Number& amountInDollar, const Number& totalInDollar) {
  // An empty wallet holds no share of anything: a plain 0, not 0.00.
  const Number share =
      totalInDollar == Number(0) ? Number(0) : Number(amountInDollar.toDouble() / totalInDollar.toDouble() * 100);
  return MoneyFormat::format(share, MoneyFormat::Style::Percent);
}

void HomeViewModel::showSession() {
  const Session& session = sessionCubit_.session();
  QVariantList rows;
  for (const CurrencyModel& c : session.currencyList) {
    QVariantMap row = currencyRow(c, session.currencyList);
    row.insert(QStringLiteral("share"), shareText(c.amountInDollar, session.accountValueInDollar));
    rows.append(row);
  }
  rows_.show(rows);
  emit sessionChanged();
}

void HomeViewModel::open() {
  checkFirebaseToken();
}

void HomeViewModel::getAppStatus() {
  refresh();
}

void HomeViewModel::hover(const QString& coin) {
  if (hoveredCoin_ == coin)
    return;
  hoveredCoin_ = coin;
  emit rowStateChanged();
}

void HomeViewModel::select(const QString& coin) {
  selectedCoin_ = coin;
  emit rowStateChanged();
}

// Only the token handed out under this session is given to its account: the one stored on the
// machine may have been another account's.
QCoro::Task<void> HomeViewModel::checkFirebaseToken() {
  const QString token = userSession_.pushToken();
  if (token.isEmpty())
    co_return;
  const std::optional<SessionDetails>& details = sessionCubit_.session().details;
  const std::optional<QString> kept =
      details && details->fcmToken ? details->fcmToken->value : std::optional<QString>();
  if ((kept && *kept == token) || tokenSending_ == token)
    co_return;
  tokenSending_ = token;
  co_await updateFcmToken(token);
}

QCoro::Task<void> HomeViewModel::updateFcmToken(QString token) {
  CoroutineGuard guard(this, repository_);
  MainAppResponse reply = co_await repository_.customersApi().setPushToken(token);
  if (!guard)
    co_return;
  tokenSending_.clear();
  // Any other answer changes nothing and shows nothing: the next opening tries again.
  if (reply.statusIs(1))
    userSession_.publish(std::move(reply.session));
}

QCoro::Task<void> HomeViewModel::refresh() {
  CoroutineGuard guard(this, repository_, &refreshes_);
  const auto working = refreshing_.hold();
  // No record for a server error, no answer or an unreadable one: the cause is in the log.
  std::optional<MainAppResponse> reply = (co_await repository_.customersApi().getAppStatusOutcome()).record;
  if (!guard)
    co_return;
  if (reply && reply->statusIs(1)) {
    lastUpdated_ = Utils::now();
    refreshFailed_ = false;
    userSession_.publish(std::move(reply->session));
    emit refreshStateChanged();
    co_return;
  }
  if (reply && reply->statusIs(0)) {
    // The backend answered and refused the session: it ends, and the start page decides afresh.
    if (reply->msg)
      fToast().toast(i18n(*reply->msg), ToastService::Error);
    userSession_.refuse();
    co_return;
  }
  // The figures stay, marked as not refreshed.
  refreshFailed_ = true;
  emit refreshStateChanged();
}
