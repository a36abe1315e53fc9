#pragma once

class ContactsViewModel;
class DashboardViewModel;
class HomeViewModel;
class LangCubit;
class MarketViewModel;
class NewsViewModel;
class Repository;
class SessionCubit;
class Sessions;
class SettingsViewModel;
class TransactionViewModel;
class UserSession;

// The view models a session keeps for as long as it lasts, each made on its first use: the
// dashboard's page index, the home page's rows, the market list with its order and chosen
// coin, the news articles, the history with its filters (shared by the contacts), the contact
// list with its search and selection (shared by its dialogs and the send flow), and the settings
// with the currency chosen there.
namespace SessionViewModels {
DashboardViewModel& dashboard(UserSession& session);
HomeViewModel& home(UserSession& session, Repository& repository, SessionCubit& sessionCubit);
TransactionViewModel& transactions(UserSession& session, Repository& repository, SessionCubit& sessionCubit);
ContactsViewModel& contacts(UserSession& session, Repository& repository, SessionCubit& sessionCubit);
MarketViewModel& market(UserSession& session, Repository& repository);
NewsViewModel& news(UserSession& session, Repository& repository);
SettingsViewModel& settings(UserSession& session, Repository& repository, SessionCubit& sessionCubit,
                            LangCubit& langCubit, Sessions& sessions);
} // namespace SessionViewModels
