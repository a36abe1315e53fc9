/*
 * Turns transaction rows into CSV bytes. Each row becomes a list of cells, each cell is escaped on
 * its own, and the joined lines gather in a block that goes to the device whenever it is large
 * enough. The in-memory variant runs the same writer over a buffer, so both give the same bytes
 * for the same rows and zone. The heading list and the row's cell list are matched by position
 * alone, so a column added, moved or removed in one must change in the other.
 */
#include "presentation/screens/transactions/transactions_csv.h"

#include "presentation/screens/transactions/transaction_lookups.h"
#include "utilities/money_format.h"

#include <QBuffer>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

QString csvCell(const QString& text) {
  static const QRegularExpression plainNumber(QStringLiteral("^[-+]?\\d+(\\.\\d+)?$"));
  QString cell = text;
  // Signed plain numbers are let through so that amounts stay numeric: "-12.50" is unchanged,
  // while "=1+2" becomes "'=1+2".
  if (!cell.isEmpty() && QStringLiteral("=+-@\t\r").contains(cell.front()) && !plainNumber.match(cell).hasMatch())
    cell.prepend(QLatin1Char('\''));
  // Quoting comes after the apostrophe, which therefore lands inside the quotes: =A1,B1 is written
  // as "'=A1,B1".
  if (cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"')) || cell.contains(QLatin1Char('\n')) ||
      cell.contains(QLatin1Char('\r')))
    cell = QLatin1Char('"') + cell.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
  return cell;
}

namespace {

QString line(const QStringList& cells) {
  QStringList quoted;
  quoted.reserve(cells.size());
  for (const QString& cell : cells)
    quoted.append(csvCell(cell));
  return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

// A transaction's cells, in the heading's order.
QStringList cellsOf(const TransactionsModel& t, const QTimeZone& zone) {
  const QDateTime at = QDateTime::fromSecsSinceEpoch(t.time, zone);
  // The sign comes from isSend, not from the stored amount: a send of 5 or -5 is formatted from
  // -5, any other transaction from 5.
  const double magnitude = std::abs(t.amount);
  const QString unit = transactionUnit(t).toUpper(); // the currency's and the fee's
  return {
      at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
      at.toUTC().toString(Qt::ISODate),
      t.category(),
      isInternal(t) ? QStringLiteral("internal") : QStringLiteral("external"),
      unit,
      isToken(t) ? t.assetNetwork() : t.coinName(),
      MoneyFormat::format(isSend(t) ? -magnitude : magnitude, MoneyFormat::Style::Decimal),
      MoneyFormat::format(std::abs(t.fee), MoneyFormat::Style::Decimal),
      unit,
      t.trusted == false ? QStringLiteral("pending") : QStringLiteral("confirmed"),
      t.trId(),
      t.from(),
      t.to(),
      t.userName(),
      t.explorer(),
  };
}

} // namespace

bool writeTransactionsCsv(QIODevice& out, const TransactionRows& list, const QTimeZone& zone,
                          const std::atomic<bool>& stop) {
  // A threshold, not a cap: the size is tested after a whole line is added, so a block can run
  // past 262144 bytes by part of a line.
  constexpr qsizetype BlockBytes = 256 * 1024;
  QByteArray block = QByteArrayLiteral("\xEF\xBB\xBF");
  block += line({QStringLiteral("Local time"), QStringLiteral("UTC time"), QStringLiteral("Category"),
                 QStringLiteral("Kind"), QStringLiteral("Currency"), QStringLiteral("Network"),
                 QStringLiteral("Amount"), QStringLiteral("Fee"), QStringLiteral("Fee unit"), QStringLiteral("Status"),
                 QStringLiteral("Transaction id"), QStringLiteral("From"), QStringLiteral("To"),
                 QStringLiteral("Username"), QStringLiteral("Explorer")})
               .toUtf8();
  for (const TransactionsModel& t : list) {
    // Relaxed order is enough because the flag guards no other data. A stop set after the last
    // row's check goes unnoticed here, so a caller that cares must look at the flag again.
    if (stop.load(std::memory_order_relaxed))
      return false;
    block += line(cellsOf(t, zone)).toUtf8();
    if (block.size() >= BlockBytes) {
      // A short write counts as a failure. Earlier blocks may already be in the device, so the
      // caller has to discard the output on false.
      if (out.write(block) != block.size())
        return false;
      block.resize(0); // its room is kept for the next block
    }
  }
  // Writes what is left below the threshold; for an empty list that is the byte-order mark and the
  // heading.
  return out.write(block) == block.size();
}

QByteArray transactionsCsv(const TransactionRows& list, const QTimeZone& zone) {
  QBuffer file;
  file.open(QIODevice::WriteOnly);
  const std::atomic<bool> never{false};
  writeTransactionsCsv(file, list, zone, never);
  return file.data();
}
