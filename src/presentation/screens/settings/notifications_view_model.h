#pragma once

#include "utilities/working_flag.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <array>

class Repository;
class SessionCubit;
class UserSession;
struct Session;

// One switch row of the notification card.
struct NotificationsModel {
  QString title;
  QString description; // "" for the row without one
  bool on = false;
  int index = 0;
};

// The notification card's four switches: All Notifications, News, Promotions, Price Changes.
// The account holds the choices; a change is sent as a whole and shown only once the backend
// took it, so a refused change neither shows nor rides along with the next one.
class NotificationsViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the notification card's NotificationsCardState")
  Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
  Q_PROPERTY(bool working READ working NOTIFY workingChanged)

public:
  static constexpr int All = 0, News = 1, Promotions = 2, PriceChanges = 3;
  using Rows = std::array<NotificationsModel, 4>;

  NotificationsViewModel(Repository& repository, SessionCubit& sessionCubit, UserSession& session,
                         QObject* parent = nullptr);

  // Sets the switches from a session's notification parameters (1 is on).
  void updateNotificationSwitchers(const Session& session);
  // Turns switch `index` on or off and sends the three settings; while a change is under way
  // another one is not taken.
  Q_INVOKABLE void toggle(int index, bool on);
  QCoro::Task<void> enableDisableNotification(bool on, int index);

  const Rows& model() const { return rows_; }
  // The rows for the card: title, description, on, index.
  QVariantList rows() const;
  bool working() const { return working_.isOn(); }

  // The rows after switch `index` is set to `on`: All sets every row; any other row turns All
  // off, and All comes on again when the three kinds are all on.
  static Rows changed(Rows rows, int index, bool on);

signals:
  void rowsChanged();
  void workingChanged();

private:
  Repository& repository_;
  SessionCubit& sessionCubit_;
  UserSession& session_;
  Rows rows_;
  WorkingFlag working_{[this] { emit workingChanged(); }};
};
