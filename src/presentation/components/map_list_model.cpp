/*
 * Turns a new list into changes by position: shared positions are compared and overwritten, then
 * the tail grows or shrinks. Rows are matched by index and not by identity, so a row inserted at
 * the front changes each later position whose map now differs.
 */
#include "presentation/components/map_list_model.h"

void MapListModel::show(const QVariantList& rows) {
  const qsizetype kept = std::min(rows_.size(), rows.size());
  for (qsizetype i = 0; i < kept; ++i) {
    if (rows_.at(i) == rows.at(i))
      continue;
    rows_[i] = rows.at(i);
    emit dataChanged(index(int(i)), index(int(i)));
  }
  if (rows.size() > rows_.size()) {
    // The range is inclusive: going from 3 rows to 5 announces 3 to 4. The list must change
    // between the begin and end calls.
    beginInsertRows({}, int(rows_.size()), int(rows.size() - 1));
    rows_.append(rows.mid(rows_.size()));
    endInsertRows();
  } else if (rows.size() < rows_.size()) {
    beginRemoveRows({}, int(rows.size()), int(rows_.size() - 1));
    rows_.resize(rows.size());
    endRemoveRows();
  } else {
    return;
  }
  emit countChanged();
}

int MapListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(rows_.size());
}

QVariant MapListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size() || role != Qt::UserRole)
    return {};
  return rows_.at(index.row());
}

QHash<int, QByteArray> MapListModel::roleNames() const {
  return {{Qt::UserRole, QByteArrayLiteral("modelData")}};
}
