#pragma once

#include "data/api/models/transactions_model.h"

#include <QList>
#include <cstdint>
#include <iterator>
#include <vector>

// Some of a history's transactions, in an order of their own, without a copy of any: the
// history is held shared (copies of a QList share one buffer until one is written) and the
// rows are positions in it. The filters, the search, the day grouping and the list models
// pass these along, so a long history is held once however many lists show it.
class TransactionRows {
public:
  TransactionRows() = default;
  // Every transaction of the history, in its order.
  TransactionRows(QList<TransactionsModel> history); // NOLINT(google-explicit-constructor): a list is its rows

  qsizetype size() const { return qsizetype(positions_.size()); }
  bool isEmpty() const { return positions_.empty(); }
  const TransactionsModel& at(qsizetype row) const { return history_.at(positions_[std::size_t(row)]); }

  // The rows for which keep(transaction) holds, in this order.
  template <class Keep> TransactionRows where(Keep keep) const {
    TransactionRows kept(history_, {});
    for (std::int32_t position : positions_)
      if (keep(history_.at(position)))
        kept.positions_.push_back(position);
    return kept;
  }
  // These rows in another order: order[i] is the row (0 .. size() - 1) that comes i-th.
  TransactionRows reordered(const std::vector<qsizetype>& order) const;

  class const_iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TransactionsModel;
    using difference_type = std::ptrdiff_t;
    using pointer = const TransactionsModel*;
    using reference = const TransactionsModel&;
    const_iterator(const TransactionRows* rows, qsizetype row) : rows_(rows), row_(row) {}
    reference operator*() const { return rows_->at(row_); }
    pointer operator->() const { return &rows_->at(row_); }
    const_iterator& operator++() {
      ++row_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++row_;
      return before;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.row_ == b.row_; }

  private:
    const TransactionRows* rows_;
    qsizetype row_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

private:
  TransactionRows(QList<TransactionsModel> history, std::vector<std::int32_t> positions)
      : history_(std::move(history)), positions_(std::move(positions)) {}

  QList<TransactionsModel> history_;
  std::vector<std::int32_t> positions_;
};
