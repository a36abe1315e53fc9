#pragma once

#include "presentation/screens/transactions/transaction_rows.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <atomic>
#include <memory>

// Writes a history's CSV file on a worker thread, so that the window goes on drawing while a
// long history is written: one export at a time. An export writes the rows it was given,
// whatever the history becomes meanwhile (a new reply, another account); when its owner goes
// (the session ended) it stops, and the file is left as it was.
class TransactionsExport : public QObject {
  Q_OBJECT

public:
  explicit TransactionsExport(QObject* parent = nullptr);
  ~TransactionsExport() override;
  TransactionsExport(const TransactionsExport&) = delete;
  TransactionsExport& operator=(const TransactionsExport&) = delete;

  bool running() const { return running_; }
  // Starts writing the rows to the file at `path`, which is replaced whole or, when writing
  // fails, left as it was; false, doing nothing, while an export runs.
  bool start(TransactionRows rows, QTimeZone zone, QString path);

signals:
  void runningChanged();
  void finished(bool saved);

private:
  std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
  QFutureWatcher<bool> watcher_;
  bool running_ = false;
};
