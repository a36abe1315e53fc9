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

  // Whether the backend holds this session live: set when the start page found it live or an
  // account signed in or resumed, cleared when the backend reports it expired. The unlock page
  // only guards a live session; an expired one it resumes with the passcode.
  bool live() const { return live_; }
  void setLive(bool live) { live_ = live; }

  // The push token handed out while this session was the current one, the only token its
  // account may be given: a token handed out under an earlier account never reaches this one.
  const QString& pushToken() const { return pushToken_; }
  void setPushToken(const QString& token);

  // Whether the unlock page is over the wallet: what polls the backend for the pages beneath
  // rests until the passcode uncovers them.
  bool covered() const { return covered_; }
  void setCovered(bool covered);

  // The session is over: a coroutine that began in it does not act on. It is deleted once
  // the events under way are done, after the pages bound to its view models went.
  bool ended() const { return ended_; }
  void end() { ended_ = true; }

  // The backend refused this session on a page's request: the sessions end it and the start
  // page decides afresh.
  void refuse() { emit refused(); }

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

signals:
  void refused();
  void pushTokenChanged();
  void coveredChanged();

private:
  quint64 serial_;
  bool live_ = false;
  bool covered_ = false;
  bool ended_ = false;
  QString pushToken_;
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
