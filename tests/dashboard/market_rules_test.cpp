// The market page's rules that need no backend: the sort headings with their arrow and
// numbering, the search, the chart's points, ranges and labels, and the news grid's shape.

#include "presentation/screens/market/market_list_model.h"
#include "presentation/screens/market/market_sorting.h"
#include "presentation/screens/market/price_chart.h"
#include "presentation/screens/news/news_view_model.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using C = MarketColumn;

// Sets the fields in which the sort, search and row cases differ; the others keep their defaults.
MarketModel coin(const char* id, const char* symbol, const char* name, std::int64_t rank, double price,
                 double change) {
  MarketModel m;
  m.id = QString::fromLatin1(id);
  m.symbol = QString::fromLatin1(symbol);
  m.name = QString::fromLatin1(name);
  m.marketCapRank = rank;
  m.currentPrice = price;
  m.priceChangePercentage24h = change;
  return m;
}

// In rank order; tether and usd-coin share a price and a change, and "bit" is in two of them.
const QList<MarketModel> Coins = {
    coin("bitcoin", "btc", "Bitcoin", 1, 43250, 1.5),    coin("ethereum", "eth", "Ethereum", 2, 2280, -0.5),
    coin("tether", "usdt", "Tether", 3, 1, 0),            coin("usd-coin", "usdc", "USDC", 4, 1, 0),
    coin("wrapped", "wbtc", "Wrapped Coin", 5, 43100, 3), coin("dust", "dust", "Dustcoin", 6, 0.0000042, -7),
};

// The ids are joined into one string by the tests, so a failure prints both orders in full.
QStringList ids(const QList<MarketModel>& coins) {
  QStringList list;
  for (const MarketModel& m : coins)
    list << m.id;
  return list;
}

// --- Sorting -------------------------------------------------------------------------------

struct SortCase {
  const char* name;
  std::vector<C> clicks; // headings chosen one after another
  // The number of the MarketColumn value: Rank is 0, MarketCap 1, Price 2 and Change24h 3.
  int column;            // the chosen column afterwards
  bool reversed;         // its arrow points up
  const char* order;     // the ids shown
};

class MarketSort : public ::testing::TestWithParam<SortCase> {};

// Plays the clicks from a fresh order. Choosing the current heading again flips reversed, and
// choosing another one clears it.
TEST_P(MarketSort, HeadingsChooseTheOrderAndTheArrow) {
  MarketOrder order;
  // chosen returns the next order and leaves the old one alone, so the result must be assigned for
  // the clicks to add up.
  for (C click : GetParam().clicks)
    order = order.chosen(click);
  // A fresh order has no column, so this guards the dereference below.
  ASSERT_TRUE(order.column);
  EXPECT_EQ(int(*order.column), GetParam().column);
  EXPECT_EQ(order.reversed, GetParam().reversed);
  EXPECT_EQ(ids(sortedCoins(Coins, order)).join(' '), GetParam().order);
}

// Unreversed means smallest first for rank but largest first for price and change. Reversing is
// not the same as reading the list backwards: tether and usd-coin swap under Rank, where they
// differ, but not under Price or Change24h, where they are equal.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarketSort,
    ::testing::Values(
        SortCase{"RankOnce", {C::Rank}, 0, false, "bitcoin ethereum tether usd-coin wrapped dust"},
        SortCase{"RankTwiceReversesIt", {C::Rank, C::Rank}, 0, true, "dust wrapped usd-coin tether ethereum bitcoin"},
        SortCase{"MarketCapIsRankOrder", {C::MarketCap}, 1, false, "bitcoin ethereum tether usd-coin wrapped dust"},
        // Equal prices keep rank order in both directions, so rows do not swap on a refresh.
        SortCase{"PriceHighestFirst", {C::Price}, 2, false, "bitcoin wrapped ethereum tether usd-coin dust"},
        SortCase{"PriceAgainCheapestFirst", {C::Price, C::Price}, 2, true, "dust tether usd-coin ethereum wrapped bitcoin"},
        SortCase{"ThreeTimesBackToHighest", {C::Price, C::Price, C::Price}, 2, false,
                 "bitcoin wrapped ethereum tether usd-coin dust"},
        SortCase{"ChangeLargestRiseFirst", {C::Change24h}, 3, false, "wrapped bitcoin tether usd-coin ethereum dust"},
        // Another heading starts in its own order: the reversal is not carried over.
        SortCase{"ChangeAfterReversedPriceStartsDescending", {C::Price, C::Price, C::Change24h}, 3, false,
                 "wrapped bitcoin tether usd-coin ethereum dust"},
        SortCase{"ChangeReversed", {C::Change24h, C::Change24h}, 3, true, "dust ethereum tether usd-coin bitcoin wrapped"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MarketSort, WithoutAChosenColumnTheListIsInRankOrder) {
  // The input is out of order, so a sort that simply left the list alone would fail.
  QList<MarketModel> shuffled = {Coins[3], Coins[0], Coins[5], Coins[1], Coins[4], Coins[2]};
  EXPECT_EQ(ids(sortedCoins(shuffled, {})).join(' '), "bitcoin ethereum tether usd-coin wrapped dust");
}

TEST(MarketSort, RowsAreNumberedDownWhileReversed) {
  MarketListModel rows;
  // setCoins takes the coins already sorted, and its flag only turns the numbering round. It has
  // to agree with the order's reversed. With six rows, row 0 gets 6 and row 5 gets 1.
  rows.setCoins(sortedCoins(Coins, {C::Rank, true}), true);
  ASSERT_EQ(rows.rowCount(), 6);
  EXPECT_EQ(rows.data(rows.index(0), MarketListModel::Number).toInt(), 6); // the largest rank, numbered n
  EXPECT_EQ(rows.data(rows.index(0), MarketListModel::CoinId).toString(), "dust");
  EXPECT_EQ(rows.data(rows.index(5), MarketListModel::Number).toInt(), 1);
  // The same model is filled again, so the numbers must be worked out anew and now run from 1 to
  // 6.
  rows.setCoins(sortedCoins(Coins, {C::Price, false}), false);
  EXPECT_EQ(rows.data(rows.index(0), MarketListModel::Number).toInt(), 1);
  EXPECT_EQ(rows.data(rows.index(5), MarketListModel::Number).toInt(), 6);
}

struct RowTextCase {
  double change;
  const char* text;
  bool falling;
};

class MarketRowText : public ::testing::TestWithParam<RowTextCase> {};

// A rise has no plus sign, and a change of 0 does not count as falling.
TEST_P(MarketRowText, ChangeHasTwoDecimalsAndItsColourBySign) {
  MarketListModel rows;
  MarketModel m = Coins[0];
  m.priceChangePercentage24h = GetParam().change;
  rows.setCoins({m}, false);
  EXPECT_EQ(rows.data(rows.index(0), MarketListModel::Change).toString(), GetParam().text);
  EXPECT_EQ(rows.data(rows.index(0), MarketListModel::Falling).toBool(), GetParam().falling);
}

INSTANTIATE_TEST_SUITE_P(Cases, MarketRowText,
                         ::testing::Values(RowTextCase{-0.5, "-0.50%", true}, RowTextCase{0, "0.00%", false},
                                           RowTextCase{12.345, "12.35%", false}, RowTextCase{-100, "-100.00%", true}));

// --- Search ----------------------------------------------------------------------------------

struct MarketSearchCase {
  const char* name;
  const char* query;
  // No value means that no heading was chosen. value_or then gives a default order, which sorts by
  // rank.
  std::optional<MarketOrder> order;
  const char* shown;
};

class MarketSearch : public ::testing::TestWithParam<MarketSearchCase> {};

// "bt" finds bitcoin and wrapped through the symbols btc and wbtc. "u" finds ethereum by its name
// as well as the symbols usdt, usdc and dust. "coin" leaves out usd-coin, because ids are not
// searched and neither its name nor its symbol holds the word.
TEST_P(MarketSearch, KeepsNameOrSymbolMatchesInTheChosenOrder) {
  EXPECT_EQ(ids(shownCoins(Coins, GetParam().query, GetParam().order.value_or(MarketOrder{}))).join(' '),
            GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarketSearch,
    ::testing::Values(MarketSearchCase{"NameInAnyCase", "BIT", std::nullopt, "bitcoin"},
                      MarketSearchCase{"SymbolToo", "bt", std::nullopt, "bitcoin wrapped"},
                      MarketSearchCase{"NothingFound", "zzz", std::nullopt, ""},
                      // With a sort chosen the matches stay in that order, as its arrow says.
                      MarketSearchCase{"WithPriceReversed", "u", MarketOrder{C::Price, true}, "dust tether usd-coin ethereum"},
                      MarketSearchCase{"WithChange", "coin", MarketOrder{C::Change24h, false}, "wrapped bitcoin dust"},
                      // Clearing the search shows every coin, still in the chosen order.
                      MarketSearchCase{"ClearedKeepsTheSort", "", MarketOrder{C::Price, false},
                                 "bitcoin wrapped ethereum tether usd-coin dust"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The price chart -------------------------------------------------------------------------

using price_chart::Period;

// With the defaults the price at position i is 1000 + i, so a plotted value tells which positions
// went into it.
QList<double> series(int count, double start = 1000, double step = 1) {
  QList<double> prices;
  for (int i = 0; i < count; ++i)
    prices << start + i * step;
  return prices;
}

TEST(PriceChart, AWeekOfHourlyPricesGivesTheLastDayAndSevenDailyAverages) {
  const QList<double> prices = series(168); // 1000 at position 0 ... 1167 at 167
  // A day plots the hourly prices themselves, the last 24 of the 168, so the newest one sits at x
  // 23.
  const QList<QPointF> day = price_chart::points(prices, Period::Day);
  ASSERT_EQ(day.size(), 24);
  EXPECT_EQ(day.first(), QPointF(0, 1144)); // position 144
  EXPECT_EQ(day.last(), QPointF(23, 1167));
  const QList<QPointF> week = price_chart::points(prices, Period::Week);
  ASSERT_EQ(week.size(), 7);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(week[i], QPointF(i, 1000 + 24 * i + 11.5)) << i; // the mean of 24·i ... 24·i + 23
  // The right edge depends on the period alone and not on the points, so a short series is still
  // drawn against the full width.
  EXPECT_EQ(price_chart::maxX(Period::Day), 23);
  EXPECT_EQ(price_chart::maxX(Period::Week), 6);
}

struct ShortCase {
  const char* name;
  int count;
  Period period;
  // Counted in hours for a day, 0 to 23, and in days for a week, 0 to 6.
  std::vector<double> xs; // where the points are
};

class PriceChartShort : public ::testing::TestWithParam<ShortCase> {};

// Points are lined up with the right end, the newest side. Ten hourly prices start at 24 - 10 =
// 14. For a week, 84 prices fill days 4 to 6 and half of day 3, and days 0 to 2 get no point at
// all instead of a zero.
TEST_P(PriceChartShort, UsesThePricesPresentAndLeavesEmptyDaysOut) {
  const QList<double> prices = series(GetParam().count);
  const QList<QPointF> points = price_chart::points(prices, GetParam().period);
  std::vector<double> xs;
  for (const QPointF& p : points) {
    xs.push_back(p.x());
    EXPECT_GE(p.y(), 1000); // never a 0 for a missing price
  }
  EXPECT_EQ(xs, GetParam().xs);
  // Only a day ends with the newest price itself, as the last point of a week is an average. The
  // check for emptiness is needed because last() may not be called on an empty list.
  if (GetParam().period == Period::Day && !points.isEmpty()) {
    EXPECT_EQ(points.last().y(), prices.last()); // the newest price at the right end
  }
}

// Of 200 prices the oldest 32 are left out, since a week holds 168. Twenty prices do not fill a
// day but still give it a point.
INSTANTIATE_TEST_SUITE_P(
    Cases, PriceChartShort,
    ::testing::Values(ShortCase{"NoPricesNoDay", 0, Period::Day, {}}, ShortCase{"NoPricesNoWeek", 0, Period::Week, {}},
                      ShortCase{"TenHoursAtTheRightEnd", 10, Period::Day, {14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
                      ShortCase{"OnePrice", 1, Period::Day, {23}},
                      ShortCase{"TwentyHoursAreTheLastDay", 20, Period::Week, {6}},
                      ShortCase{"ThreeDaysAndAHalf", 84, Period::Week, {3, 4, 5, 6}},
                      ShortCase{"MoreThanAWeekUsesTheLastWeek", 200, Period::Week, {0, 1, 2, 3, 4, 5, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PriceChart, APartDayIsTheAverageOfItsPrices) {
  // Days are counted back from the newest price, so the part day is the oldest one. Its six
  // prices, 1000 to 1005, are divided by six and not by 24, which gives 1002.5; the other 24, 1006
  // to 1029, average 1017.5.
  const QList<QPointF> week = price_chart::points(series(30), Period::Week); // 6 in day 5, 24 in day 6
  ASSERT_EQ(week.size(), 2);
  EXPECT_EQ(week[0], QPointF(5, 1002.5));
  EXPECT_EQ(week[1], QPointF(6, 1017.5));
}

struct DayPriceCase {
  double price;
  double plotted;
};

class PriceChartRounding : public ::testing::TestWithParam<DayPriceCase> {};

// From 1 upwards a price is rounded to two decimals, so 1.005001 becomes 1.01. Below 1 it is
// plotted as it is, since rounding would turn 0.0000042 into 0. The case 2e21 is too large to be
// scaled by 100 into a 64-bit integer, so the rounding must not go through one.
TEST_P(PriceChartRounding, CentsFromADollarUpOnly) {
  const QList<QPointF> day = price_chart::points({GetParam().price}, Period::Day);
  ASSERT_EQ(day.size(), 1);
  EXPECT_EQ(day[0].y(), GetParam().plotted);
}

INSTANTIATE_TEST_SUITE_P(Cases, PriceChartRounding,
                         ::testing::Values(DayPriceCase{1234.5678, 1234.57}, DayPriceCase{1.005001, 1.01},
                                           DayPriceCase{0.0000042, 0.0000042}, DayPriceCase{0.5678, 0.5678},
                                           DayPriceCase{2e21, 2e21}));

TEST(PriceChart, ASubCentSeriesHasARangeAndCoinPriceLabels) {
  // Rounded to cents these three prices would all be 0 and the line would be flat, so the range
  // below depends on small prices being left alone.
  const QList<QPointF> day = price_chart::points({0.0000041, 0.0000042, 0.0000043}, Period::Day);
  const price_chart::Range range = price_chart::yRange(day);
  EXPECT_DOUBLE_EQ(range.minY, 0.0000041);
  EXPECT_DOUBLE_EQ(range.maxY, 0.0000043);
  // The label of a tiny price keeps the decimals it needs, while 0.5 and 1234.5 are shown with
  // two, the latter with a thousands separator.
  EXPECT_EQ(price_chart::priceText(day[1].y()), "$0.0000042");
  EXPECT_EQ(price_chart::priceText(0.5), "$0.50");
  EXPECT_EQ(price_chart::priceText(1234.5), "$1,234.50");
}

struct FlatCase {
  double price;
  double minY;
  double maxY;
};

class PriceChartFlat : public ::testing::TestWithParam<FlatCase> {};

// Equal prices would give a range without height. It is widened by one percent of the price on
// each side, so 200 gives 198 to 202. One percent of 0 is nothing, so 0 gets a fixed 1 on each
// side.
TEST_P(PriceChartFlat, IsDrawnInAPaddedRange) {
  const QList<QPointF> flat = price_chart::points(QList<double>(168, GetParam().price), Period::Week);
  const price_chart::Range range = price_chart::yRange(flat);
  EXPECT_DOUBLE_EQ(range.minY, GetParam().minY);
  EXPECT_DOUBLE_EQ(range.maxY, GetParam().maxY);
  EXPECT_GT(range.maxY - range.minY, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PriceChartFlat,
                         ::testing::Values(FlatCase{1, 0.99, 1.01}, FlatCase{0, -1, 1}, FlatCase{200, 198, 202}));

// An empty chart is not padded: both ends stay 0, unlike a series of zeros, which gives -1 to 1.
TEST(PriceChart, NoPointsHaveAZeroRange) {
  const price_chart::Range range = price_chart::yRange({});
  EXPECT_EQ(range.minY, 0);
  EXPECT_EQ(range.maxY, 0);
}

// Writes each label as its x and its text, such as "0:WED", so one comparison checks the places,
// the wording and the order.
QStringList labelTexts(Period period, const QDateTime& now) {
  QStringList texts;
  for (const price_chart::Label& label : price_chart::bottomLabels(period, now))
    texts << QString::number(label.x) + ":" + label.text;
  return texts;
}

struct WeekLabelCase {
  const char* name;
  QDate today;
  const char* labels;
};

class PriceChartWeekLabels : public ::testing::TestWithParam<WeekLabelCase> {};

// Position x stands for the day 7 - x days before today. For 6 March 2024, x 0 is 28 February and
// x 6 is 5 March; today itself has no label.
TEST_P(PriceChartWeekLabels, NameTheLastSevenDaysEndingYesterday) {
  // The current time is handed in, so the labels can be checked for a fixed date whatever the
  // clock says.
  const QDateTime now(GetParam().today, QTime(9, 30), Qt::LocalTime);
  EXPECT_EQ(labelTexts(Period::Week, now).join(' '), GetParam().labels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PriceChartWeekLabels,
    ::testing::Values(
        // A Wednesday: from last Wednesday to yesterday, a Tuesday.
        WeekLabelCase{"Wednesday", QDate(2024, 3, 6), "0:WED 1:THU 2:FRI 3:SAT 4:SUN 5:MON 6:TUE"},
        // Across the end of February in a leap year: 2024-02-24 was a Saturday.
        WeekLabelCase{"AcrossAMonthEnd", QDate(2024, 3, 2), "0:SAT 1:SUN 2:MON 3:TUE 4:WED 5:THU 6:FRI"},
        WeekLabelCase{"AcrossAYearEnd", QDate(2025, 1, 1), "0:WED 1:THU 2:FRI 3:SAT 4:SUN 5:MON 6:TUE"}),
    [](const auto& info) { return std::string(info.param.name); });

// The real current time is passed and must make no difference. The labels stand three hours apart,
// except the last one, which is at 23 to close the axis.
TEST(PriceChart, DayLabelsAreTheFixedHours) {
  EXPECT_EQ(labelTexts(Period::Day, QDateTime::currentDateTime()).join(' '),
            "0:12 AM 3:3 AM 6:6 AM 9:9 AM 12:12 PM 15:3 PM 18:6 PM 21:9 PM 23:11 PM");
}

// Here the position is counted back from now, unlike the fixed labels of the day axis. Position 23
// is the current hour with its minutes dropped, and 13 is ten hours earlier, which crosses
// midnight. In a week, 6 is yesterday and 0 is six days before that.
TEST(PriceChart, TheCrosshairSaysWhenAPointWas) {
  const QDateTime now(QDate(2024, 3, 1), QTime(9, 30), Qt::LocalTime);
  EXPECT_EQ(price_chart::timeText(Period::Day, 23, now), "09:00");
  EXPECT_EQ(price_chart::timeText(Period::Day, 13, now), "23:00"); // the evening before
  EXPECT_EQ(price_chart::timeText(Period::Week, 6, now), "THU 29 Feb");
  EXPECT_EQ(price_chart::timeText(Period::Week, 0, now), "FRI 23 Feb");
}

// --- The news grid ----------------------------------------------------------------------------
// --- The news grid ---------------------------------------------------------------------------
struct GridCase {
  double width;
  int columns;
  double aspect;
};

class NewsGridShape : public ::testing::TestWithParam<GridCase> {};

// Three columns start at a width of 2058 and two at 1000; anything narrower gets one. Each limit
// is tried with the width just below it, so a change from "at least" to "more than" is noticed.
// The aspect is 4.2 with three columns and 4.7 with two or one.
TEST_P(NewsGridShape, ColumnsAndCardAspectFollowTheWindowWidth) {
  EXPECT_EQ(NewsGrid::columns(GetParam().width), GetParam().columns);
  EXPECT_DOUBLE_EQ(NewsGrid::aspect(GetParam().width), GetParam().aspect);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewsGridShape,
                         ::testing::Values(GridCase{2100, 3, 4.2}, GridCase{2058, 3, 4.2}, GridCase{2057, 2, 4.7},
                                           GridCase{1500, 2, 4.7}, GridCase{1000, 2, 4.7}, GridCase{999, 1, 4.7},
                                           GridCase{600, 1, 4.7}));

} // namespace
