#pragma once

#include "presentation/screens/transactions/transaction_rows.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QTimeZone>
#include <atomic>

// One spreadsheet cell: quoted when it holds a comma, a quote or a line break (quotes
// doubled), and, when it starts like a formula (= + - @ tab or carriage return) without being
// a plain number, led by an apostrophe so that no spreadsheet runs it.
QString csvCell(const QString& text);

// Writes the transactions as a UTF-8 CSV file (with a byte-order mark, so that spreadsheets
// read it as UTF-8; lines end in CR LF): a heading line, then one line a transaction with its
// local and UTC time, category, internal or external, currency, network, signed amount, fee
// and its unit, status, id, both addresses, the counterpart's username and the explorer page.
// It writes a block at a time and looks at `stop` between two lines: false when a write
// failed or it stopped.
bool writeTransactionsCsv(QIODevice& out, const TransactionRows& list, const QTimeZone& zone,
                          const std::atomic<bool>& stop);
// The same file as bytes.
QByteArray transactionsCsv(const TransactionRows& list, const QTimeZone& zone);
