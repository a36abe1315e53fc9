/*
 * Holds the fixed side menu and turns a chosen title into a page index. A list position serves as
 * index in both entries() and choose(), and the Page enum names the same positions, so the list
 * and the enum must keep the same order.
 */
#include "presentation/screens/dashboard/dashboard_view_model.h"

#include "core/constants/product_site.h"
#include "utilities/utils.h"

#include <QVariantMap>

const QList<DashboardModel>& DashboardModel::dashboardList() {
  // Inserting or moving an entry shifts the indexes after it; Page has to change with it, or the
  // Spacer and HelpAndSupport checks hit other entries.
  static const QList<DashboardModel> list{
      {QStringLiteral("assets/images/home_dashboard_icon.png"), QStringLiteral("Dashboard")},
      {QStringLiteral("assets/images/transactions_dashboard_icon.png"), QStringLiteral("Transactions")},
      {QStringLiteral("assets/images/contacts_dashboard_icon.png"), QStringLiteral("Contacts")},
      {QStringLiteral("assets/images/market_dashboard_icon.png"), QStringLiteral("Market")},
      {QStringLiteral("assets/images/community_dashboard_icon.png"), QStringLiteral("Community")},
      {QStringLiteral("assets/images/news_dasboard_icon.png"), QStringLiteral("News")},
      {QStringLiteral("assets/images/home_dashboard_icon.png"), QStringLiteral("Spacer")},
      {QStringLiteral("assets/images/help_dashboard_icon.png"), QStringLiteral("Help & Support")},
      {QStringLiteral("assets/images/settings_dashboard_icon.png"), QStringLiteral("Settings")},
  };
  return list;
}

DashboardViewModel::DashboardViewModel(QObject* parent) : QObject(parent) {}

QVariantList DashboardViewModel::entries() const {
  QVariantList entries;
  const QList<DashboardModel>& list = DashboardModel::dashboardList();
  for (qsizetype i = 0; i < list.size(); ++i)
    entries.append(QVariantMap{{QStringLiteral("icon"), list[i].icon},
                               {QStringLiteral("title"), list[i].title},
                               {QStringLiteral("index"), static_cast<int>(i)},
                               {QStringLiteral("spacer"), i == Spacer}});
  return entries;
}

// Matches the exact English title, so a translated one finds nothing. "News" stands at position 5,
// so pageIndex_ becomes 5.
bool DashboardViewModel::choose(const QString& title) {
  const QList<DashboardModel>& list = DashboardModel::dashboardList();
  const auto entry =
      std::find_if(list.cbegin(), list.cend(), [&](const DashboardModel& m) { return m.title == title; });
  // The spacer has a title like the others but is no page, so choosing it is refused as well.
  if (entry == list.cend() || entry - list.cbegin() == Spacer)
    return false;
  const int index = static_cast<int>(entry - list.cbegin());
  if (index == HelpAndSupport) {
    Utils::launchURL(helpCentrePage(QStringLiteral("/en/")));
    return true;
  }
  pageIndex_ = index;
  emit pageChosen();
  return true;
}
