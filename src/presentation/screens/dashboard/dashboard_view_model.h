#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One entry of the side menu: its icon and its English title (translated for display).
struct DashboardModel {
  QString icon;
  QString title;

  // The nine entries in menu order; an entry's position is its page index.
  static const QList<DashboardModel>& dashboardList();
};

// The dashboard's page index. One lives in each user session, so the page shown survives
// leaving and re-entering the dashboard, and a new session opens on the home page.
class DashboardViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the user session owns it")
  Q_PROPERTY(int pageIndex READ pageIndex NOTIFY pageChosen)
  Q_PROPERTY(QVariantList entries READ entries CONSTANT)

public:
  enum Page { Home, Transactions, Contacts, Market, Community, News, Spacer, HelpAndSupport, Settings };
  Q_ENUM(Page)

  explicit DashboardViewModel(QObject* parent = nullptr);

  int pageIndex() const { return pageIndex_; }
  // The menu entries for the view: {icon, title, index, spacer}.
  QVariantList entries() const;

  // Chooses the entry with this title (the first one that has it): "Help & Support" opens
  // the help centre in the browser and keeps the page; any other entry shows its page,
  // even the one on show (pageChosen is emitted for every choice, so the page is built again).
  // Returns false for a title no entry has.
  Q_INVOKABLE bool choose(const QString& title);

signals:
  void pageChosen();

private:
  int pageIndex_ = Home;
};
