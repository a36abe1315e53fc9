/*
 * Checks the CSV text made from a transaction history, first cell by cell and then as a whole
 * file. The table hands single texts to csvCell and compares the cell that comes back. The last
 * test passes two hand-filled rows through transactionsCsv and takes the bytes apart in order:
 * byte order mark, line ends, heading, rows.
 */
#include "history_rows.h"
#include "presentation/screens/transactions/transactions_csv.h"

#include <gtest/gtest.h>

using namespace history;

namespace {

struct CellCase {
  const char* text;
  const char* cell;
};

class Cells : public ::testing::TestWithParam<CellCase> {};

TEST_P(Cells, AreQuotedAndNeverRunAsFormulas) {
  EXPECT_EQ(csvCell(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().cell)) << GetParam().text;
}

// An apostrophe goes before a text that starts like a formula, and quotes go round a cell holding
// a comma, quote or line break. The HYPERLINK case needs both, so the apostrophe lands inside the
// outer quotes. The number -0.5 stays bare while -2+3 does not, and the Arabic comma separates
// nothing, so it needs no quotes.
INSTANTIATE_TEST_SUITE_P(Table, Cells,
                         ::testing::Values(CellCase{"plain", "plain"}, CellCase{"", ""}, CellCase{"a,b", "\"a,b\""},
                                           CellCase{"say \"hi\"", "\"say \"\"hi\"\"\""},
                                           CellCase{"two\nlines", "\"two\nlines\""},
                                           CellCase{"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
                                           CellCase{"+1+2", "'+1+2"}, CellCase{"@SUM(A1)", "'@SUM(A1)"},
                                           CellCase{"-2+3", "'-2+3"}, CellCase{"\tcmd", "'\tcmd"},
                                           CellCase{"-0.5", "-0.5"}, CellCase{"+12", "+12"},
                                           CellCase{"محمد، علي", "محمد، علي"}));

TEST(Csv, WritesOneLinePerTransactionInUtf8WithAHeading) {
  TransactionFields sent = txn("send", "eth", at("2024-03-05T22:30:00"), 0.51);
  sent.amount = -0.5;
  // The amount keeps its minus sign in the row, but this fee is expected as 0.01.
  sent.fee = -0.01;
  sent.type = QStringLiteral("internal");
  sent.userName = QStringLiteral("سارة");
  sent.trusted = false;
  TransactionFields received = token("receive", "usdt", "Tron", at("2024-03-06T01:00:00"));
  received.amount = 25;
  received.explorer = QStringLiteral("https://tronscan.org/#/transaction/abc");
  received.from = QStringLiteral("=cmd|' /C calc'!A0");

  const QByteArray file = transactionsCsv(records({sent, received}), QTimeZone("Asia/Dubai"));
  ASSERT_TRUE(file.startsWith("\xEF\xBB\xBF"));
  const QStringList lines = QString::fromUtf8(file.mid(3)).split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 4); // heading, two rows, and the empty text after the last line end
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Local time,UTC time,Category,Kind,Currency,Network,Amount,Fee")));
  // Dubai is four hours ahead of UTC, so 22:30 on 5 March reads 02:30 on 6 March in the first
  // column.
  EXPECT_EQ(lines[1],
            QStringLiteral("2024-03-06 02:30:00,2024-03-05T22:30:00Z,send,internal,ETH,Ethereum,-0.5,0.01,ETH,"
                           "pending,") +
                sent.trId + QStringLiteral(",addr-from,addr-to,سارة,"));
  EXPECT_EQ(lines[2], QStringLiteral("2024-03-06 05:00:00,2024-03-06T01:00:00Z,receive,external,USDT,Tron,25,0,USDT,"
                                     "confirmed,") +
                          received.trId +
                          QStringLiteral(",'=cmd|' /C calc'!A0,addr-to,,https://tronscan.org/#/transaction/abc"));
  EXPECT_TRUE(lines[3].isEmpty());
}

} // namespace
