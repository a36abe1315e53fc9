#include "presentation/screens/home/home_view_model.h"

#include "data/api/api_exception.h"
#include "data/repositories/repository.h"
#include "lang/localization.h"
#include "notifications/notification_service.h"
#include "presentation/routes/navigator.h"
#include "presentation/screens/select_currency/currency_rows.h"
#include "state/session_cubit.h"
#include "utilities/toast_service.h"
#include "utilities/utils.h"

#include <QVariantMap>

HomeViewModel::HomeViewModel(Repository& repository, SessionCubit& sessionCubit, QObject* parent)
    : QObject(parent), repository_(repository), sessionCubit_(sessionCubit) {
  connect(&sessionCubit_, &SessionCubit::stateChanged, this, &HomeViewModel::showSession);
  showSession();
  // A token handed out while the account is signed in (a refresh, or the fresh one after the
  // previous account signed out) goes to the account at once, not at the next opening.
  if (NotificationService* notifications = NotificationService::instance())
    connect(notifications, &NotificationService::tokenStored, this, [this] { checkFirebaseToken(); });
}

QString HomeViewModel::total() const {
  return QLatin1Char('$') + Utils::formatNumber(sessionCubit_.session().accountValueInDollar);
}

QString HomeViewModel::shareText(const Number& amountInDollar, const Number& totalInDollar) {
  if (totalInDollar == Number(0))
    return QStringLiteral("0%");
  return QString::number(amountInDollar.toDouble() / totalInDollar.toDouble() * 100, 'f', 2) + QLatin1Char('%');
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

QCoro::Task<void> HomeViewModel::checkFirebaseToken() {
  CoroutineGuard guard(this);
  const std::optional<QString> stored = co_await Utils::getFcmToken();
  if (!guard || !stored || stored->isEmpty())
    co_return;
  const std::optional<SessionDetails>& details = sessionCubit_.session().details;
  const std::optional<QString> kept =
      details && details->fcmToken ? details->fcmToken->value : std::optional<QString>();
  if (!kept || *kept != *stored)
    co_await updateFcmToken(*stored);
}

QCoro::Task<void> HomeViewModel::updateFcmToken(QString token) {
  CoroutineGuard guard(this);
  // Built before the co_await: GCC 12 cannot keep a temporary alive across one.
  SourceMap setting = ApiUtils::settingSource(QStringLiteral("firebase_token"), QStringLiteral("fcm_token"), token);
  MainAppResponse reply = co_await repository_.customersApi().updateSetting(std::move(setting));
  // Any other answer changes nothing and shows nothing: the next opening tries again.
  if (guard && reply.statusIs(1))
    sessionCubit_.onUpdateSession(std::move(reply.session));
}

QCoro::Task<void> HomeViewModel::refresh() {
  CoroutineGuard guard(this, &refreshes_);
  const auto working = refreshing_.hold();
  std::optional<MainAppResponse> reply;
  bool unreached = false;
  try {
    reply = co_await repository_.customersApi().getAppStatusOrThrow();
  } catch (const ApiException& error) {
    using K = ApiException::Kind;
    unreached = error.kind() == K::Refused || error.kind() == K::Unreachable || error.kind() == K::TimedOut;
  }
  if (!guard)
    co_return;
  if (reply && reply->statusIs(1)) {
    lastUpdated_ = Utils::now();
    refreshFailed_ = false;
    sessionCubit_.onUpdateSession(std::move(reply->session));
    emit refreshStateChanged();
    co_return;
  }
  if (unreached) {
    // The backend was not reached: the figures stay, marked as not refreshed.
    refreshFailed_ = true;
    emit refreshStateChanged();
    co_return;
  }
  // The backend refused (or gave no readable answer): the start page decides afresh.
  if (reply && reply->msg)
    fToast().toast(i18n(*reply->msg), ToastService::Error);
  if (Navigator* navigator = Navigator::instance())
    navigator->replace(Route::splash());
}
