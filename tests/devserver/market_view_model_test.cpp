// The market view model against the development backend: reloads that fail, search and sort
// across reloads, details answered out of order, the chart period and the odd coins.

#include "api/api_test_fixture.h"
#include "client_backend.h"
#include "presentation/screens/market/market_view_model.h"
#include "support/toast_recorder.h"
#include "utilities/ui_services.h"

namespace {

// The members are built before SetUp points the client at the backend, so the view model exists
// first and requests belong in the test bodies, after SetUp. Each test gets a fresh backend, which
// keeps armed failures and delays from leaking into the next one.
class MarketViewModelTest : public ApiFixture {
protected:
  void SetUp() override {
    ApiFixture::SetUp();
    devtest::pointClientAt(backend);
  }
  // Runs the event loop until the list request has ended, whether it succeeded or not. The caller
  // reads listFailed() for the outcome.
  void load() {
    QCoro::waitFor(viewModel.getMarketList());
    ASSERT_FALSE(viewModel.loading());
  }
  // Chooses a coin and waits for every request to be answered.
  void choose(const QString& id) {
    viewModel.chooseCoin(id);
    // A failed ASSERT in a helper leaves only the helper, so the test body goes on and its own
    // checks fail next.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewModel.loading(); }, 10000));
  }
  // The rows after search and sort, unlike fullList(), which a search leaves whole.
  const QList<MarketModel>& shown() { return viewModel.rows()->coins(); }
  // An absent key reads as an empty string, so a test that expects "" must also check
  // hasDetails().
  QString detail(const char* key) const { return viewModel.details().value(QString::fromLatin1(key)).toString(); }

  devtest::Server backend{devtest::clientBackendOptions()};
  MarketViewModel viewModel{repository};
  ToastRecorder recorder;
};

TEST_F(MarketViewModelTest, AFailedReloadKeepsTheListTheSearchWorksOn) {
  load();
  ASSERT_EQ(shown().size(), 104);
  EXPECT_FALSE(viewModel.listFailed());
  // Only one request is made to fail, so the load at the end of the test succeeds and must clear
  // the flag.
  backend.control("fail-next", {{"count", 1}, {"status", 500}});
  load();
  EXPECT_TRUE(viewModel.listFailed());
  // The failed reload must not empty the full list: the search below filters what the first load
  // brought.
  EXPECT_EQ(viewModel.fullList().size(), 104);
  viewModel.search("bitcoin");
  ASSERT_EQ(shown().size(), 1);
  EXPECT_EQ(shown()[0].id, "bitcoin");
  viewModel.search("");
  EXPECT_EQ(shown().size(), 104);
  load();
  EXPECT_FALSE(viewModel.listFailed());
}

TEST_F(MarketViewModelTest, SearchAndSortHoldAcrossAReloadAndAClearedSearch) {
  load();
  viewModel.onFilterClicked(int(MarketColumn::Price)); // the most expensive first
  viewModel.search("coin");
  // Compares neighbours and accepts equal prices. A list of one row or none would pass as well,
  // which is why the size is checked before the order.
  const auto inPriceOrder = [&] {
    for (qsizetype i = 1; i < shown().size(); ++i)
      if (shown()[i - 1].currentPrice < shown()[i].currentPrice)
        return false;
    return true;
  };
  ASSERT_GE(shown().size(), 5);
  EXPECT_TRUE(inPriceOrder());
  // Steps the backend's market before the reload, so the order has to be worked out again from
  // what the reload brings and can't just be left over from the first load.
  backend.control("market-step", {{"hours", 5}});
  load();
  EXPECT_TRUE(inPriceOrder());
  // The reload must apply the search again too: each row left has to match "coin" in its name, in
  // any case, or in its symbol.
  for (const MarketModel& m : shown())
    EXPECT_TRUE(m.name.contains("coin", Qt::CaseInsensitive) || m.symbol.contains("coin")) << m.id.toStdString();
  viewModel.search("");
  EXPECT_EQ(shown().size(), 104);
  EXPECT_TRUE(inPriceOrder());
  // With the search cleared the sort covers all 104 coins again, and bitcoin is the most expensive
  // of them.
  EXPECT_EQ(shown()[0].id, "bitcoin");
  EXPECT_EQ(viewModel.sortColumn(), int(MarketColumn::Price));
  EXPECT_FALSE(viewModel.reversed());
}

TEST_F(MarketViewModelTest, ALateAnswerForAnotherCoinIsDroppedAndItsOverlayCloses) {
  // The delay is armed for one request and bitcoin is chosen first, so bitcoin's answer is held
  // for 800 ms while ethereum's overtakes it.
  backend.control("delay", {{"ms", 800}, {"count", 1}}); // bitcoin's answer comes last
  viewModel.chooseCoin("bitcoin");
  EXPECT_TRUE(UiServices::instance().busyShown());
  viewModel.chooseCoin("ethereum");
  // Waits for the details and not for loading() to end, because bitcoin's request is still open
  // when ethereum's answer arrives.
  ASSERT_TRUE(QTest::qWaitFor([&] { return viewModel.hasDetails(); }, 10000));
  EXPECT_EQ(detail("name"), "Ethereum");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !viewModel.loading(); }, 10000)); // bitcoin's has come too
  EXPECT_EQ(detail("name"), "Ethereum");
  EXPECT_EQ(viewModel.chosenCoinId(), "ethereum");
  // The overlay was raised for bitcoin, whose answer is dropped. It must come down all the same,
  // and without a toast.
  EXPECT_FALSE(UiServices::instance().busyShown());
  EXPECT_TRUE(recorder.toasts.isEmpty());
}

TEST_F(MarketViewModelTest, TheSameCoinShowsItsHeldDetailsAtOnceAndAnotherDropsThem) {
  choose("bitcoin");
  ASSERT_EQ(detail("name"), "Bitcoin");
  viewModel.closeDetails();
  EXPECT_FALSE(viewModel.detailsShown());
  // No event loop runs between this call and the two checks after it, so they see what chooseCoin
  // does by itself, before an answer can arrive.
  viewModel.chooseCoin("bitcoin");
  EXPECT_TRUE(viewModel.hasDetails()); // at once, while read again
  EXPECT_FALSE(UiServices::instance().busyShown());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !viewModel.loading(); }, 10000));
  // Held details belong to one coin: choosing another clears them in the same call and raises the
  // overlay until the answer comes.
  viewModel.chooseCoin("ethereum");
  EXPECT_FALSE(viewModel.hasDetails());
  EXPECT_TRUE(UiServices::instance().busyShown());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !viewModel.loading(); }, 10000));
  EXPECT_EQ(detail("name"), "Ethereum");
  EXPECT_FALSE(UiServices::instance().busyShown());
}

TEST_F(MarketViewModelTest, AFailedDetailsLoadSaysSoAndKeepsWhatWasHeld) {
  choose("bitcoin");
  backend.control("fail-next", {{"count", 1}, {"status", 500}});
  // A failed refresh of the same coin leaves its details in place, while the failed load of
  // another coin further down ends with none.
  viewModel.refresh();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !viewModel.loading(); }, 10000));
  EXPECT_EQ(detail("name"), "Bitcoin");
  backend.control("fail-next", {{"count", 1}, {"status", 500}});
  choose("ethereum");
  EXPECT_FALSE(viewModel.hasDetails());
  // One toast for each of the two failures, the refresh and the newly chosen coin.
  EXPECT_EQ(recorder.messages(), QStringList({"Something wrong happened", "Something wrong happened"}));
  EXPECT_FALSE(UiServices::instance().busyShown());
}

TEST_F(MarketViewModelTest, ChoosingACoinAlwaysRebuildsItsPointsForOneDay) {
  choose("bitcoin");
  EXPECT_EQ(viewModel.points().size(), 24);
  // Period 0 is the day with 24 hourly points and period 1 the week with 7 daily ones. The labels
  // must change together with the points.
  viewModel.setChartPeriod(1);
  EXPECT_EQ(viewModel.points().size(), 7);
  EXPECT_EQ(viewModel.chartLabels().size(), 7);
  // The held details are shown again from the one-day chart, with the points for one day.
  viewModel.chooseCoin("bitcoin");
  EXPECT_EQ(viewModel.chartPeriod(), 0);
  EXPECT_EQ(viewModel.points().size(), 24);
  // The x axis counts from 0, so 24 points end at 23.
  EXPECT_EQ(viewModel.chartMaxX(), 23);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !viewModel.loading(); }, 10000));
}

TEST_F(MarketViewModelTest, FiguresAndDescriptionsAreShownAsTheyShouldBe) {
  choose("bitcoin");
  const QVariantList figures = viewModel.figures();
  ASSERT_EQ(figures.size(), 3);
  EXPECT_EQ(figures[2].toMap().value("title"), "Circulating Supply");
  EXPECT_EQ(figures[2].toMap().value("value"), "19.6 M"); // coins, not dollars
  EXPECT_TRUE(figures[0].toMap().value("value").toString().startsWith('$'));
  EXPECT_TRUE(detail("price").startsWith('$'));

  choose("webcoin");
  EXPECT_TRUE(detail("description").contains("white paper"));
  // The link's markup is taken out but its text stays, as the check for "white paper" shows.
  EXPECT_FALSE(detail("description").contains("<a "));
  choose("quietcoin");
  EXPECT_TRUE(viewModel.hasDetails());
  // A coin without a description still has details. Only the text is empty, and it starts
  // collapsed.
  EXPECT_EQ(detail("description"), "");
  EXPECT_FALSE(viewModel.descriptionExpanded());
}

TEST_F(MarketViewModelTest, OddSeriesGiveAChartThatCanBeDrawn) {
  choose("freshcoin"); // 20 hourly prices
  ASSERT_EQ(viewModel.points().size(), 20);
  // A short series is set against the right edge of the axis: 20 prices in 24 places start at 24 -
  // 20 = 4.
  EXPECT_EQ(viewModel.points().first().x(), 4);
  viewModel.setChartPeriod(1);
  ASSERT_EQ(viewModel.points().size(), 1);
  // One daily price in 7 places lands at 7 - 1 = 6, the last place.
  EXPECT_EQ(viewModel.points().first().x(), 6);

  choose("tether"); // flat
  // Equal prices would give an axis without height, so the range has to be widened around them.
  EXPECT_LT(viewModel.chartMinY(), viewModel.chartMaxY());
  choose("dustcoin"); // a fraction of a cent
  // Widening the range for a tiny price must not push its lower end to zero or below.
  EXPECT_GT(viewModel.chartMinY(), 0);
  EXPECT_LT(viewModel.chartMinY(), viewModel.chartMaxY());
  // Labelled with its own digits, not "$0".
  EXPECT_TRUE(viewModel.chartPoints().first().toMap().value("price").toString().startsWith("$0.00000"));
}

} // namespace
