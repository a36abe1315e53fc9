#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Rows of a view given as maps, each one a delegate's `modelData`. Showing a new list changes
// the rows in place: a row whose map is unchanged keeps its delegate untouched, a changed one
// gets the new map, and only rows added or removed at the end make or destroy delegates. A
// view whose figures are read again (a refresh) thus keeps its rows, with their pictures and
// focus, instead of rebuilding every one.
class MapListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("a view model owns it")
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
  using QAbstractListModel::QAbstractListModel;

  void show(const QVariantList& rows);
  const QVariantList& rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

signals:
  void countChanged();

private:
  QVariantList rows_;
};
