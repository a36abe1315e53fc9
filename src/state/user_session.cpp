#include "state/user_session.h"

#include "presentation/screens/contacts/contacts_view_model.h"
#include "presentation/screens/dashboard/dashboard_view_model.h"
#include "presentation/screens/home/home_view_model.h"
#include "presentation/screens/market/market_view_model.h"
#include "presentation/screens/news/news_view_model.h"
#include "presentation/screens/settings/settings_view_model.h"
#include "presentation/screens/transactions/transaction_view_model.h"

UserSession::UserSession(quint64 serial, QObject* parent) : QObject(parent), serial_(serial) {}

UserSession::~UserSession() = default;

void UserSession::setPushToken(const QString& token) {
  if (pushToken_ == token)
    return;
  pushToken_ = token;
  emit pushTokenChanged();
}

void UserSession::setCovered(bool covered) {
  if (covered_ == covered)
    return;
  covered_ = covered;
  emit coveredChanged();
}

DashboardViewModel& UserSession::dashboard() {
  if (!dashboard_)
    dashboard_ = std::make_unique<DashboardViewModel>();
  return *dashboard_;
}

HomeViewModel& UserSession::home(Repository& repository, SessionCubit& sessionCubit) {
  if (!home_)
    home_ = std::make_unique<HomeViewModel>(repository, sessionCubit, *this);
  return *home_;
}

TransactionViewModel& UserSession::transactions(Repository& repository, SessionCubit& sessionCubit) {
  if (!transactions_)
    transactions_ = std::make_unique<TransactionViewModel>(repository, sessionCubit);
  return *transactions_;
}

ContactsViewModel& UserSession::contacts(Repository& repository, SessionCubit& sessionCubit) {
  if (!contacts_)
    contacts_ = std::make_unique<ContactsViewModel>(repository, sessionCubit, &transactions(repository, sessionCubit));
  return *contacts_;
}

MarketViewModel& UserSession::market(Repository& repository) {
  if (!market_) {
    market_ = std::make_unique<MarketViewModel>(repository);
    connect(this, &UserSession::coveredChanged, market_.get(), [this] { market_->setCovered(covered_); });
  }
  return *market_;
}

NewsViewModel& UserSession::news(Repository& repository) {
  if (!news_) {
    news_ = std::make_unique<NewsViewModel>(repository);
    connect(this, &UserSession::coveredChanged, news_.get(), [this] { news_->setCovered(covered_); });
  }
  return *news_;
}

SettingsViewModel& UserSession::settings(Repository& repository, SessionCubit& sessionCubit, LangCubit& langCubit) {
  if (!settings_)
    settings_ = std::make_unique<SettingsViewModel>(repository, sessionCubit, langCubit);
  return *settings_;
}
