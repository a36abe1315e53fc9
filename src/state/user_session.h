#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

class ContactsViewModel;
class DashboardViewModel;
class HomeViewModel;
class LangCubit;
class MarketViewModel;
class NewsViewModel;
class Repository;
class SessionCubit;
class SettingsViewModel;
class TransactionViewModel;

// What one session of one account shares among its pages. The application replaces it at
// every session boundary (sign-in, sign-out, a resume that does not return to a living
// dashboard), so nothing one account's pages shared can reach the next account's pages,
// and a coroutine that began in an earlier session can tell that it has ended.
class UserSession : public QObject {
  Q_OBJECT
public:
  explicit UserSession(quint64 serial, QObject* parent = nullptr);
  ~UserSession() override;

  // Counts the sessions of this run, from 1.
  quint64 serial() const { return serial_; }

  // The view models that outlive their pages for the length of the session, each made on
  // first use: the dashboard's page index, the home page's rows, the market list with its
  // order and chosen coin, the news articles.
  DashboardViewModel& dashboard();
  HomeViewModel& home(Repository& repository, SessionCubit& sessionCubit);
  // The transaction history, its filters and search: the history page and the contacts.
  TransactionViewModel& transactions(Repository& repository, SessionCubit& sessionCubit);
  // The contact list with its search and selection, shared by the contacts page, its
  // dialogs and the send flow.
  ContactsViewModel& contacts(Repository& repository, SessionCubit& sessionCubit);
  MarketViewModel& market(Repository& repository);
  NewsViewModel& news(Repository& repository);
  // The settings page and its dialogs; the currency chosen there lasts as long as the session.
  SettingsViewModel& settings(Repository& repository, SessionCubit& sessionCubit, LangCubit& langCubit);
  // Whether the send form takes amounts in dollars: the unit switch keeps its place between
  // openings of the send dialog.
  bool& sendsInDollars() { return sendsInDollars_; }
  // The addresses sent to in this session, to tell a lookalike address from a known one.
  QStringList& recipients() { return recipients_; }

private:
  quint64 serial_;
  std::unique_ptr<DashboardViewModel> dashboard_;
  std::unique_ptr<HomeViewModel> home_;
  std::unique_ptr<TransactionViewModel> transactions_;
  std::unique_ptr<ContactsViewModel> contacts_;
  std::unique_ptr<MarketViewModel> market_;
  std::unique_ptr<NewsViewModel> news_;
  std::unique_ptr<SettingsViewModel> settings_;
  bool sendsInDollars_ = false;
  QStringList recipients_;
};
