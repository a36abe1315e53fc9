/*
 * Turns one flipped switch into a full set of three settings, sends it, and shows it only after
 * status 1. toggle() filters the request, changed() works out the wanted rows on a copy, and
 * enableDisableNotification() sends them and keeps them on success. A returned session that has
 * details is then published.
 */
#include "presentation/screens/settings/notifications_view_model.h"

#include "data/repositories/repository.h"
#include "lang/localization.h"
#include "state/coroutine_guard.h"
#include "state/session_cubit.h"
#include "state/user_session.h"
#include "utilities/toast_service.h"

#include <QVariantMap>

namespace {
// The order must match the constants All to PriceChanges, since the rows are looked up by them;
// each row also carries its own index for the card.
NotificationsViewModel::Rows initialRows() {
  return {{
      {QStringLiteral("All Notifications"), QString(), false, NotificationsViewModel::All},
      {QStringLiteral("News"),
       QStringLiteral(
           "Enable this to receive the latest updates and insights on the fintech industry and your app features."),
       false, NotificationsViewModel::News},
      {QStringLiteral("Promotions"),
       QStringLiteral("Enable this to get exclusive offers and discounts from your app and its partners."), false,
       NotificationsViewModel::Promotions},
      {QStringLiteral("Price Changes"),
       QStringLiteral("Enable this to be notified of any changes in the prices of your products or services."), false,
       NotificationsViewModel::PriceChanges},
  }};
}

// A missing parameter, a missing value and any number other than 1 all count as off.
bool isOn(const std::optional<ParametersModelNum>& parameter) {
  return parameter && parameter->value && *parameter->value == Number(1);
}
} // namespace

NotificationsViewModel::NotificationsViewModel(Repository& repository, SessionCubit& sessionCubit, UserSession& session,
                                               QObject* parent)
    : QObject(parent), repository_(repository), sessionCubit_(sessionCubit), session_(session), rows_(initialRows()) {}

void NotificationsViewModel::updateNotificationSwitchers(const Session& session) {
  // Starting from fresh rows leaves every switch off when the session has no details.
  Rows rows = initialRows();
  if (session.details) {
    rows[News].on = isOn(session.details->newsNotifications);
    rows[Promotions].on = isOn(session.details->promotionsNotifications);
    rows[PriceChanges].on = isOn(session.details->priceChangesNotifications);
  }
  // All is derived, not read from the account: it is on only when the three kinds are.
  rows[All].on = rows[News].on && rows[Promotions].on && rows[PriceChanges].on;
  rows_ = rows;
  emit rowsChanged();
}

NotificationsViewModel::Rows NotificationsViewModel::changed(Rows rows, int index, bool on) {
  if (index == All) {
    for (NotificationsModel& row : rows)
      row.on = on;
  } else {
    // All is cleared first and earned back below. With News and Promotions on, turning Price
    // Changes on brings All on too; from all four on, turning News off leaves just Promotions and
    // Price Changes.
    rows[All].on = false;
    rows[index].on = on;
  }
  if (rows[News].on && rows[Promotions].on && rows[PriceChanges].on)
    rows[All].on = true;
  return rows;
}

void NotificationsViewModel::toggle(int index, bool on) {
  // This range check keeps the array lookups in changed() within the four rows.
  if (index < All || index > PriceChanges || working())
    return;
  enableDisableNotification(on, index);
}

QCoro::Task<void> NotificationsViewModel::enableDisableNotification(bool on, int index) {
  CoroutineGuard guard(this, repository_);
  const auto working = working_.hold();
  // The switches keep showing what the account holds until the backend takes the change.
  const Rows wanted = changed(rows_, index, on);
  const bool news = wanted[News].on;
  const bool priceChanges = wanted[PriceChanges].on;
  const bool promotions = wanted[Promotions].on;
  // The arguments run news, price changes, promotions, which is not the row order. All is not
  // sent, as it follows from the other three.
  MainAppResponse reply = co_await repository_.authenticationApi().enableNotification(news, priceChanges, promotions);
  if (!guard)
    co_return;
  // Leaving here keeps rows_ as it was, so the next change starts from the last accepted rows.
  if (!reply.statusIs(1)) {
    fToast().toast(i18n(QStringLiteral("Error updating notification settings")), ToastService::Error);
    co_return;
  }
  rows_ = wanted;
  emit rowsChanged();
  // The account's choices as the backend now holds them, for every page and the next card. A
  // reply without a session leaves the one held: publishing the empty one would sign out.
  if (reply.session.details)
    session_.publish(std::move(reply.session));
}

QVariantList NotificationsViewModel::rows() const {
  QVariantList list;
  for (const NotificationsModel& row : rows_)
    list.append(QVariantMap{{QStringLiteral("title"), row.title},
                            {QStringLiteral("description"), row.description},
                            {QStringLiteral("on"), row.on},
                            {QStringLiteral("index"), row.index}});
  return list;
}
