#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

struct PushMessage;

// Push messages for this installation. At start it sets up messaging, keeps the push token in
// the preference store and shows every message that arrives while the program runs as a
// desktop notification. The home page gives the stored token to the signed-in account.
class NotificationService : public QObject {
  Q_OBJECT
public:
  explicit NotificationService(QObject* parent = nullptr);
  ~NotificationService() override;

  // The service of this run, or null when none was made (most tests).
  static NotificationService* instance();

  // Runs once per start and nobody waits for it. Without configured messaging it logs one line
  // and ends: the program runs on without push. Otherwise every message with a title and a
  // body is shown (others are ignored) and every token handed out is stored, never an empty one.
  QCoro::Task<void> notificationsManagement();

  // This machine signed out of its account: the stored token is removed and the gateway drops
  // it, so the account's messages go nowhere; the fresh token is stored when it arrives, for
  // the next account to take.
  void forgetPushToken();

signals:
  // A token was stored: the signed-in account should carry it.
  void tokenStored(const QString& token);

private:
  void storeToken(const QString& token);
  void show(const PushMessage& message);

  bool started_ = false;
};
