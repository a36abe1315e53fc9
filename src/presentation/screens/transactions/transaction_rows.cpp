/*
 * Builds row sets as positions into a shared history.
 */
#include "presentation/screens/transactions/transaction_rows.h"

#include <numeric>

// history_ is declared before positions_, so it is already filled when its size is read here.
TransactionRows::TransactionRows(QList<TransactionsModel> history)
    : history_(std::move(history)), positions_(std::size_t(history_.size())) {
  std::iota(positions_.begin(), positions_.end(), 0);
}

TransactionRows TransactionRows::reordered(const std::vector<qsizetype>& order) const {
  std::vector<std::int32_t> positions;
  positions.reserve(order.size());
  // With positions 4, 7, 9, the order 2, 0 gives 9, 4.
  for (qsizetype row : order)
    positions.push_back(positions_.at(std::size_t(row)));
  return {history_, std::move(positions)};
}
