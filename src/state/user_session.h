#pragma once

#include <QObject>
#include <QStringList>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

class SessionCubit;
struct Session;

// What one session of one account shares among its pages. The application replaces it at
// every session boundary (sign-in, sign-out, a resume that does not return to a living
// dashboard), so nothing one account's pages shared can reach the next account's pages,
// and a coroutine that began in an earlier session can tell that it has ended.
class UserSession : public QObject {
  Q_OBJECT
public:
  // `records` is the application's holder of the account record, which the pages read; this
  // session is the only one that writes to it while it is current.
  UserSession(quint64 serial, SessionCubit& records, QObject* parent = nullptr);
  ~UserSession() override;

  // Counts the sessions of this run, from 1.
  quint64 serial() const { return serial_; }

  // Whether the backend holds this session live: set when the start page found it live or an
  // account signed in or resumed, cleared when the backend reports it expired. The unlock page
  // only guards a live session; an expired one it resumes with the passcode.
  bool live() const { return live_; }
  void setLive(bool live) { live_ = live; }

  // The backend sent this session's account record anew: the pages get it, unless the session
  // has ended, so that no late answer of one account shows in the next.
  void publish(Session record);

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

  // The view models that outlive their pages for the length of the session, one of each type,
  // made by `make` on first use (the pages' floor knows them; this one only keeps them). They go
  // in the reverse order of their making, so one that holds another goes first.
  template <class ViewModel, class Make> ViewModel& keep(Make make) {
    const std::type_index type(typeid(ViewModel));
    for (auto& [keptType, kept] : kept_)
      if (keptType == type)
        return static_cast<ViewModel&>(*kept);
    std::unique_ptr<ViewModel> made = make();
    ViewModel& result = *made;
    kept_.emplace_back(type, std::move(made));
    return result;
  }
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
  SessionCubit& records_;
  bool live_ = false;
  bool covered_ = false;
  bool ended_ = false;
  QString pushToken_;
  std::vector<std::pair<std::type_index, std::unique_ptr<QObject>>> kept_;
  bool sendsInDollars_ = false;
  QStringList recipients_;
};
