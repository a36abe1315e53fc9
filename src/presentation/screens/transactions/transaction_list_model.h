#pragma once

#include "data/models/currency_model.h"
#include "presentation/screens/transactions/transaction_rows.h"

#include <QAbstractListModel>
#include <QList>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

// Transactions as rows of a list view, each role formatted here when the view asks for it,
// so a long history costs only the rows on screen; the rows point into the history they were
// picked from. `day` and `dayTitle` let a view group the
// rows by local day as sections.
class TransactionListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("view models own them")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
  enum Role {
    CategoryImageRole = Qt::UserRole + 1,
    CategoryTextRole, // untranslated key: "Sent" or "Received"
    CoinIconRole,
    BadgeRole, // the network's picture for a token, else empty
    AmountRole,
    IsSendRole,
    DateRole,
    PendingRole,
    DescriptionRole,
    DayRole,
    DayTitleRole,
    TrIdRole,
    UnitRole,
  };

  explicit TransactionListModel(QObject* parent = nullptr);

  void reset(TransactionRows rows, QList<CurrencyModel> currencies, QTimeZone zone);
  // New pictures for the same rows (the session was read again): the view keeps its place.
  void setCurrencies(QList<CurrencyModel> currencies);
  const TransactionRows& rows() const { return rows_; }
  int count() const { return int(rows_.size()); }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

signals:
  void countChanged();

private:
  TransactionRows rows_;
  QList<CurrencyModel> currencies_;
  QTimeZone zone_ = QTimeZone::systemTimeZone();
};
