/*
 * Presents a set of transactions to a list view as a flat table of rows, turning each transaction
 * into text and pictures only when data() is asked for a role. reset() replaces the rows, the
 * currencies the pictures are found in and the zone days are counted in, all in one model reset.
 * Currency and language changes leave the rows alone and announce only the roles they touch, so
 * the view is not rebuilt.
 */
#include "presentation/screens/transactions/transaction_list_model.h"

#include "lang/translation_scope.h"
#include "presentation/screens/transactions/transaction_filters.h"
#include "presentation/screens/transactions/transaction_lookups.h"
#include "utilities/utils.h"

#include <QLocale>

TransactionListModel::TransactionListModel(QObject* parent) : QAbstractListModel(parent) {
  // "To" and "From" of the descriptions are words of the chosen language.
  connect(&TranslationScope::instance(), &TranslationScope::localeChanged, this, [this] {
    // With no rows, count() - 1 would be -1 and the last index invalid, so nothing is announced.
    if (!rows_.isEmpty())
      emit dataChanged(index(0), index(count() - 1), {DescriptionRole});
  });
}

void TransactionListModel::reset(TransactionRows rows, QList<CurrencyModel> currencies, QTimeZone zone) {
  // The old count must be read before rows_ is replaced; countChanged goes out after
  // endResetModel(), so listeners already read the new rows.
  const int before = count();
  beginResetModel();
  rows_ = std::move(rows);
  currencies_ = std::move(currencies);
  zone_ = std::move(zone);
  endResetModel();
  if (before != count())
    emit countChanged();
}

void TransactionListModel::setCurrencies(QList<CurrencyModel> currencies) {
  currencies_ = std::move(currencies);
  // In data() only the coin icon and the badge read currencies_, so these two roles are enough.
  if (!rows_.isEmpty())
    emit dataChanged(index(0), index(count() - 1), {CoinIconRole, BadgeRole});
}

int TransactionListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count();
}

QVariant TransactionListModel::data(const QModelIndex& index, int role) const {
  // TransactionRows::at() does not check its row against the positions, so an index that is out of
  // range, nested or from another model has to stop here.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const TransactionsModel& t = rows_.at(index.row());
  switch (role) {
  case CategoryImageRole:
    return transactionImageText(t.category());
  case CategoryTextRole:
    return getCategoryText(t.category());
  case CoinIconRole:
    return getCoinImage(transactionImageCode(t), currencies_);
  case BadgeRole:
    return isToken(t) ? getNetworkImage(t.assetNetwork(), currencies_) : QString();
  case AmountRole:
    return signedAmountText(t);
  case IsSendRole:
    return isSend(t);
  case DateRole: {
    // Month names are the English ones in every language, as on the rest of the dates.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(localDay(t, zone_), QStringLiteral("dd MMMM yyyy"));
  }
  case PendingRole:
    return t.trusted == false;
  case DescriptionRole:
    return getTransactionDescription(t);
  case DayRole:
    // The same local day as DateRole, in sortable form: "2024-03-05" here where DateRole gives "05
    // March 2024".
    return localDay(t, zone_).toString(Qt::ISODate);
  case DayTitleRole:
    return Utils::formatDateText(localDay(t, zone_).toString(Qt::ISODate));
  case TrIdRole:
    return t.trId();
  case UnitRole:
    return transactionUnit(t);
  }
  return {};
}

QHash<int, QByteArray> TransactionListModel::roleNames() const {
  return {
      {CategoryImageRole, "categoryImage"},
      {CategoryTextRole, "categoryText"},
      {CoinIconRole, "coinIcon"},
      {BadgeRole, "badge"},
      {AmountRole, "amount"},
      {IsSendRole, "isSend"},
      {DateRole, "date"},
      {PendingRole, "pending"},
      {DescriptionRole, "description"},
      {DayRole, "day"},
      {DayTitleRole, "dayTitle"},
      {TrIdRole, "trId"},
      {UnitRole, "unit"},
  };
}
