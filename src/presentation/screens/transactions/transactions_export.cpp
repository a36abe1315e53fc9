#include "presentation/screens/transactions/transactions_export.h"

#include "presentation/screens/transactions/transactions_csv.h"

#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

TransactionsExport::TransactionsExport(QObject* parent) : QObject(parent) {
  connect(&watcher_, &QFutureWatcher<bool>::finished, this, [this] {
    running_ = false;
    emit runningChanged();
    emit finished(watcher_.result());
  });
}

TransactionsExport::~TransactionsExport() {
  stop_->store(true);
}

bool TransactionsExport::start(TransactionRows rows, QTimeZone zone, QString path) {
  if (running_)
    return false;
  running_ = true;
  emit runningChanged();
  // The worker holds its own share of the rows (the records are never written once read) and
  // of the stop flag, so it may outlive this object.
  watcher_.setFuture(
      QtConcurrent::run([rows = std::move(rows), zone = std::move(zone), path = std::move(path), stop = stop_] {
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && writeTransactionsCsv(file, rows, zone, *stop) && !stop->load() &&
               file.commit();
      }));
  return true;
}
