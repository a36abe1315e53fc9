#pragma once

#include "presentation/components/map_list_model.h"
#include "state/coroutine_guard.h"
#include "utilities/working_flag.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Number;
class Repository;
class SessionCubit;
class UserSession;

// The home page: the dollar total and the table of the session's currencies, kept in step
// with the session holder; the refresh of the session and the push-token check. One lives in
// each user session, so the selected and hovered rows survive page switches.
class HomeViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the user session owns it")
  Q_PROPERTY(QString total READ total NOTIFY sessionChanged)
  Q_PROPERTY(MapListModel* rows READ rows CONSTANT)
  Q_PROPERTY(QString selectedCoin READ selectedCoin NOTIFY rowStateChanged)
  Q_PROPERTY(QString hoveredCoin READ hoveredCoin NOTIFY rowStateChanged)
  Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshStateChanged)
  Q_PROPERTY(bool refreshFailed READ refreshFailed NOTIFY refreshStateChanged)
  Q_PROPERTY(QDateTime lastUpdated READ lastUpdated NOTIFY refreshStateChanged)

public:
  HomeViewModel(Repository& repository, SessionCubit& sessionCubit, UserSession& userSession,
                QObject* parent = nullptr);

  // "$" and the session's dollar total.
  QString total() const;
  // One map per currency of the session, in the backend's order: coin, name, icon, isToken,
  // network, badge (the network's icon), price, balance, value, share. Kept in step with the
  // session in place, so a refresh does not rebuild the table's rows.
  MapListModel* rows() { return &rows_; }
  QString selectedCoin() const { return selectedCoin_; }
  QString hoveredCoin() const { return hoveredCoin_; }
  bool refreshing() const { return refreshing_.isOn(); }
  bool refreshFailed() const { return refreshFailed_; }
  // When the figures were last read from the backend (invalid until the first refresh here).
  QDateTime lastUpdated() const { return lastUpdated_; }

  // A currency's share of the total: "0%" when the total is 0, otherwise the percentage
  // with exactly two decimals, such as "25.00%".
  static QString shareText(const Number& amountInDollar, const Number& totalInDollar);

  // The page opened: the push token is checked in the background.
  Q_INVOKABLE void open();
  // Reads the session again. A session the backend refuses ends (with the backend's message,
  // when it gives one) and the start page decides afresh; any other failure (a server error,
  // no answer) keeps the figures and says they could not be refreshed.
  Q_INVOKABLE void getAppStatus();
  Q_INVOKABLE void hover(const QString& coin);
  Q_INVOKABLE void select(const QString& coin);

  QCoro::Task<void> checkFirebaseToken();
  QCoro::Task<void> updateFcmToken(QString token);
  QCoro::Task<void> refresh();

signals:
  void sessionChanged();
  void rowStateChanged();
  void refreshStateChanged();

private:
  void showSession();

  Repository& repository_;
  SessionCubit& sessionCubit_;
  UserSession& userSession_;
  QString tokenSending_; // the token on its way to the account, sent once
  QString selectedCoin_;
  QString hoveredCoin_;
  bool refreshFailed_ = false;
  QDateTime lastUpdated_;
  MapListModel rows_;
  RequestGenerations refreshes_;
  WorkingFlag refreshing_{[this] { emit refreshStateChanged(); }};
};
