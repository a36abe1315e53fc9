/*
 * Checks that a list model of maps, shown a new list, signals only the differences and never
 * resets. Each case shows one list, attaches spies, shows a second list, then compares the signals
 * with the expected rows and reads the rows back. Old and new rows are compared by position, so an
 * entry that moves counts as a change. A last test fixes the single role that delegates read.
 */
#include "presentation/components/map_list_model.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Equal coins give equal maps, which is what lets a row count as unchanged.
QVariantList rowsOf(const QStringList& coins) {
  QVariantList rows;
  for (const QString& coin : coins)
    rows.append(QVariantMap{{QStringLiteral("coin"), coin}});
  return rows;
}

struct ShowCase {
  const char* name;
  QStringList before;
  QStringList after;
  QList<int> changedRows; // dataChanged, one row each
  int inserted;           // rows added at the end
  int removed;            // rows dropped from the end
};

class MapListShow : public ::testing::TestWithParam<ShowCase> {};

// Showing a new list touches only what differs: the rest keep their delegates.
TEST_P(MapListShow, ChangesOnlyTheRowsThatDiffer) {
  const ShowCase& c = GetParam();
  MapListModel model;
  model.show(rowsOf(c.before));
  // The spies are attached after the first list, so its insertions are not counted.
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  QSignalSpy counted(&model, &MapListModel::countChanged);

  model.show(rowsOf(c.after));

  QList<int> changedRows;
  // dataChanged names a first and a last index. They must be the same row here, so the signals can
  // be compared with the list of changed rows one by one.
  for (const QList<QVariant>& signal : changed) {
    const auto from = signal.at(0).toModelIndex(), to = signal.at(1).toModelIndex();
    EXPECT_EQ(from.row(), to.row());
    changedRows.append(from.row());
  }
  EXPECT_EQ(changedRows, c.changedRows);
  // Both row signals carry the parent, the first row and the last row. Growing from one row to
  // three gives first 1 and last 2, so 2 - 1 + 1 = 2 rows; no signal counts as 0.
  const auto span = [](const QSignalSpy& spy) {
    return spy.isEmpty() ? 0 : spy.first().at(2).toInt() - spy.first().at(1).toInt() + 1;
  };
  EXPECT_EQ(span(inserted), c.inserted);
  EXPECT_EQ(span(removed), c.removed);
  EXPECT_EQ(reset.count(), 0);
  // The count is signalled once when the length differs and not at all when only contents do.
  EXPECT_EQ(counted.count(), c.inserted || c.removed ? 1 : 0);
  ASSERT_EQ(model.rowCount(), int(c.after.size()));
  for (int i = 0; i < model.rowCount(); ++i)
    EXPECT_EQ(model.data(model.index(i), Qt::UserRole), rowsOf(c.after).at(i)) << i;
}

// In ShrunkAndChanged ETH moves from row 1 to row 0. The model does not look for it: row 0 changes
// from BTC to ETH, and rows 1 and 2 are dropped from the end.
INSTANTIATE_TEST_SUITE_P(Cases, MapListShow,
                         ::testing::Values(ShowCase{"Same", {"BTC", "ETH"}, {"BTC", "ETH"}, {}, 0, 0},
                                           ShowCase{
                                               "OneChanged", {"BTC", "ETH", "LTC"}, {"BTC", "XRP", "LTC"}, {1}, 0, 0},
                                           ShowCase{"Grown", {"BTC"}, {"BTC", "ETH", "LTC"}, {}, 2, 0},
                                           ShowCase{"ShrunkAndChanged", {"BTC", "ETH", "LTC"}, {"ETH"}, {0}, 0, 2},
                                           ShowCase{"FromNothing", {}, {"BTC"}, {}, 1, 0},
                                           ShowCase{"ToNothing", {"BTC", "ETH"}, {}, {}, 0, 2}),
                         [](const auto& info) { return info.param.name; });

// Under the role name modelData a QML delegate reads a row as it would from a plain list. Asking
// for another role gives an invalid variant.
TEST(MapListModel, GivesEachRowAsModelData) {
  MapListModel model;
  model.show(rowsOf({QStringLiteral("BTC")}));
  const QHash<int, QByteArray> roles = model.roleNames();
  ASSERT_EQ(roles.size(), 1);
  EXPECT_EQ(roles.value(Qt::UserRole), "modelData");
  EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
}

} // namespace
