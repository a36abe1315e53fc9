// The market and news pages against the development backend, through the real window: the
// list sorted and searched, a coin's details with both chart periods and back, and a news
// card opening its article through the browser seam.

#include "access_pages_fixture.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <algorithm>

#include "platform/platform_services.h"
#include "presentation/screens/dashboard/dashboard_view_model.h"
#include "presentation/screens/market/market_list_model.h"
#include "presentation/session/session_view_models.h"
#include "state/user_session.h"
#include "support/recording_url_opener.h"

namespace {

constexpr auto MiaEmail = "mia@example.com";

class MarketPages : public pagetest::AccessPages {
protected:
  void signedInOn(const char* page) {
    createAccount(MiaEmail, true, "miamarket");
    startAtEntryPage();
    signInOnThePage(MiaEmail);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("dashboardPage") && item("currencyRows"); }, 20000));
    // The side menu; below the desktop width (a smaller snapshot size) it is in the drawer,
    // and the page is chosen as the drawer's entry would.
    if (item("sideMenu"))
      click(QStringLiteral("menuEntry:") + page);
    else
      SessionViewModels::dashboard(*app->sessions().current()).choose(QString::fromLatin1(page));
  }
  MarketListModel* rows() {
    QQuickItem* list = item("marketRows");
    return list ? list->property("model").value<MarketListModel*>() : nullptr;
  }
  QString firstRow() { return rows()->data(rows()->index(0), MarketListModel::CoinId).toString(); }
  QString text(const char* objectName) { return item(objectName)->property("text").toString(); }
  int chartPoints() { return item("priceChart")->property("points").toList().size(); }
  void typeSearch(const QString& text) {
    item("headerSearch")->forceActiveFocus();
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Backspace);
    typeKeys(text);
  }
};

TEST_F(MarketPages, ListSortSearchACoinItsWeekAndBack) {
  signedInOn("Market");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("marketRow:bitcoin") && !UiServices::instance().busyShown(); }, 20000));
  ASSERT_TRUE(rows());
  EXPECT_EQ(rows()->rowCount(), 104);
  EXPECT_EQ(firstRow(), "bitcoin");

  click("marketSort:2"); // "Price (USD)": the most expensive first
  ASSERT_TRUE(item("marketSort:2")->property("chosen").toBool()) << "the first click on the heading was lost";
  EXPECT_EQ(firstRow(), "bitcoin");
  QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100); // two clicks, not a double one
  click("marketSort:2"); // again: the cheapest first, numbered from the end
  EXPECT_EQ(firstRow(), "dustcoin");
  EXPECT_EQ(rows()->data(rows()->index(0), MarketListModel::Number).toInt(), 104);
  QTest::qWait(500); // the pictures of the new first rows
  snapshot("market-sorted");

  typeSearch("coin");
  ASSERT_TRUE(QTest::qWaitFor([&] { return rows()->rowCount() < 104; }, 5000));
  EXPECT_EQ(firstRow(), "dustcoin"); // still the cheapest first
  for (int i = 0; i < rows()->rowCount(); ++i)
    EXPECT_TRUE(rows()->data(rows()->index(i), MarketListModel::Name).toString().contains("coin", Qt::CaseInsensitive));
  snapshot("market-search");
  typeSearch("");
  ASSERT_TRUE(QTest::qWaitFor([&] { return rows()->rowCount() == 104; }, 5000));
  EXPECT_EQ(firstRow(), "dustcoin");

  click("marketSort:0"); // "#": rank order again
  EXPECT_EQ(firstRow(), "bitcoin");
  EXPECT_TRUE(QTest::qWaitFor([&] { return item("coinIcon:BTC")->property("status").toInt() == 1; }, 10000));
  snapshot("market-list");
  click("marketRow:bitcoin");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("detailsName") && item("detailsName")->isVisible(); }, 10000));
  EXPECT_EQ(text("detailsName"), "Bitcoin");
  EXPECT_TRUE(text("detailsPrice").startsWith("$43"));
  EXPECT_EQ(chartPoints(), 24);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !UiServices::instance().busyShown(); }, 5000));
  // The coin's picture comes from the backend; the line has risen into place.
  EXPECT_TRUE(QTest::qWaitFor([&] { return item("coinIcon:Bitcoin")->property("status").toInt() == 1; }, 10000));
  QTest::qWait(300);
  snapshot("market-details-day");

  click("chartPeriod:1W");
  EXPECT_EQ(chartPoints(), 7);
  // The crosshair follows the pointer to the nearest day and shows its price.
  QQuickItem* chart = item("priceChart");
  const QPointF right = chart->mapToScene({chart->width() - 10, chart->height() / 2});
  QTest::mouseMove(&view, right.toPoint());
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("chartTooltip")->isVisible(); }, 3000));
  EXPECT_TRUE(text("chartTooltipText").startsWith("$"));
  QTest::qWait(200); // the line's move is over
  snapshot("market-details-week");

  click("marketBack");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("marketRows") && item("marketRows")->isVisible(); }, 5000));
  EXPECT_FALSE(item("marketDetails"));
}

TEST_F(MarketPages, ACoinWithoutADescriptionShowsNoAboutAndAShortOneNoReadMore) {
  signedInOn("Market");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("marketRow:bitcoin") && !UiServices::instance().busyShown(); }, 20000));
  typeSearch("quiet");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("marketRow:quietcoin") && rows()->rowCount() == 1; }, 5000));
  click("marketRow:quietcoin");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("detailsName") && text("detailsName") == "Quietcoin"; }, 10000));
  EXPECT_FALSE(item("detailsDescription")->isVisible());
  click("marketBack");
  typeSearch("web");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("marketRow:webcoin"); }, 5000));
  click("marketRow:webcoin");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("detailsName") && text("detailsName") == "Webcoin"; }, 10000));
  QQuickItem* description = item("detailsDescription");
  ASSERT_TRUE(QTest::qWaitFor([&] { return description->property("text").toString().contains("white paper"); }, 5000));
  EXPECT_TRUE(description->isVisible());
  EXPECT_EQ(description->property("textFormat").toInt(), Qt::PlainText);
  // Three lines are not cut. Whether they are is known once the page's layout has settled,
  // which on a loaded machine can take a few frames after the name shows.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !item("detailsReadMore")->isVisible(); }, 3000));
}

TEST_F(MarketPages, ANewsCardOpensItsArticleInTheBrowser) {
  RecordingUrlOpener opener;
  PlatformServices::instance().registerService(PlatformServices::UrlOpener, &opener);
  signedInOn("News");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("newsCard:0") && !UiServices::instance().busyShown(); }, 20000));
  QQuickItem* grid = item("newsGrid");
  EXPECT_EQ(grid->property("columns").toInt(), view.width() >= 2058 ? 3 : 2);
  EXPECT_FALSE(item("newsCard:0")->property("age").toString().isEmpty());
  // The articles' pictures come from the backend, every card's (Image.Ready is 1).
  const auto picturesReady = [&] {
    QList<QQuickItem*> pictures;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* from) {
      for (QQuickItem* child : from->childItems()) {
        if (child->objectName() == QLatin1String("newsPicture"))
          pictures.append(child);
        collect(child);
      }
    };
    collect(grid);
    return !pictures.isEmpty() && std::all_of(pictures.cbegin(), pictures.cend(),
                                              [](QQuickItem* p) { return p->property("status").toInt() == 1; });
  };
  EXPECT_TRUE(QTest::qWaitFor(picturesReady, 20000));
  QTest::qWait(300);
  snapshot("news");
  click("newsCard:0");
  ASSERT_EQ(opener.opened.size(), 1);
  EXPECT_EQ(opener.opened[0].toString().toStdString(), backend->baseUrl() + "/news/article-1");

  view.resize(2100, 1000);
  EXPECT_TRUE(QTest::qWaitFor([&] { return grid->property("columns").toInt() == 3; }, 3000));
  QTest::qWait(300);
  snapshot("news-wide");
}

} // namespace
