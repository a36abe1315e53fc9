// The CSV export written on a worker thread, and where the history page has it write.
#include "api/api_test_fixture.h"
#include "data/models/shared_texts.h"
#include "history_rows.h"
#include "presentation/screens/transactions/transaction_view_model.h"
#include "presentation/screens/transactions/transactions_csv.h"
#include "presentation/screens/transactions/transactions_export.h"
#include "support/toast_recorder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

using namespace history;

namespace {

// A history long enough that writing it takes many turns of the event loop.
TransactionRows longHistory(int count) {
  const SharedTexts sharing; // the rows share their kinds, as a reply's do
  QList<TransactionsModel> list;
  list.reserve(count);
  for (int i = 0; i < count; ++i)
    list.append(txn(i % 2 ? "send" : "receive", i % 3 ? "eth" : "btc", 1700000000 + std::int64_t(i) * 60, 0.001 * i));
  return list;
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(TransactionsExport, WritesWhatTheOneThreadWriterWritesWhileTheWindowsThreadTurns) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("history.csv"));
  const QTimeZone zone("Asia/Dubai");
  const TransactionRows rows = longHistory(20000);
  TransactionsExport exporter;
  QSignalSpy finished(&exporter, &TransactionsExport::finished);
  ASSERT_TRUE(exporter.start(rows, zone, path));
  EXPECT_TRUE(exporter.running());
  // A second export while one runs is refused, not interleaved with it.
  EXPECT_FALSE(exporter.start(longHistory(3), zone, folder.filePath(QStringLiteral("other.csv"))));
  // A timer posted now fires while the file is being written: the thread is not held.
  bool turnedWhileWriting = false;
  QTimer::singleShot(0, &exporter, [&] { turnedWhileWriting = exporter.running(); });
  ASSERT_TRUE(finished.wait(120000));
  EXPECT_TRUE(turnedWhileWriting);
  EXPECT_FALSE(exporter.running());
  EXPECT_TRUE(finished.at(0).at(0).toBool());
  EXPECT_EQ(contents(path), transactionsCsv(rows, zone));
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("other.csv"))));
  // The next export is taken once this one ended.
  EXPECT_TRUE(exporter.start(longHistory(3), zone, folder.filePath(QStringLiteral("other.csv"))));
  ASSERT_TRUE(finished.wait(120000));
  EXPECT_EQ(contents(folder.filePath(QStringLiteral("other.csv"))), transactionsCsv(longHistory(3), zone));
}

TEST(TransactionsExport, ReportsAFileItCannotWrite) {
  QTemporaryDir folder;
  TransactionsExport exporter;
  QSignalSpy finished(&exporter, &TransactionsExport::finished);
  ASSERT_TRUE(exporter.start(longHistory(3), QTimeZone::utc(), folder.filePath(QStringLiteral("missing/history.csv"))));
  ASSERT_TRUE(finished.wait(120000));
  EXPECT_FALSE(finished.at(0).at(0).toBool());
}

// The session ends while a long history is written: the export stops and the file it was to
// replace stays as it was, with no part-written file beside it.
TEST(TransactionsExport, StopsWhenItsOwnerGoesAndLeavesTheFileAsItWas) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("history.csv"));
  {
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::WriteOnly));
    before.write("the file before");
  }
  auto exporter = std::make_unique<TransactionsExport>();
  ASSERT_TRUE(exporter->start(longHistory(50000), QTimeZone::utc(), path));
  exporter.reset();
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_EQ(contents(path), "the file before");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("history.csv")});
}

// The history's export writes where the save chooser says: a file: URL, or the bare path Qt's
// own chooser gives once a name was typed into it; anything else is said to have failed.
struct ExportCase {
  const char* name;
  QUrl (*chosen)(const QString& folder);
  bool written;
};

class HistoryExport : public ApiFixture, public ::testing::WithParamInterface<ExportCase> {
protected:
  QTemporaryDir folder;
  ToastRecorder toasts;
  TransactionViewModel history{repository, sessionCubit};
};

TEST_P(HistoryExport, WritesTheHeaderWhereTheChooserSaysOrSaysItCouldNot) {
  ASSERT_TRUE(folder.isValid());
  const QUrl chosen = GetParam().chosen(folder.path());
  history.exportCsv(chosen);
  // The file is written on a worker thread; the toast says when it is done.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !toasts.messages().isEmpty(); }, 10000));
  QFile file(folder.filePath("history.csv"));
  EXPECT_EQ(file.exists(), GetParam().written);
  if (GetParam().written) {
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Local time,UTC time,Category"));
  }
  EXPECT_EQ(toasts.messages(), QStringList({GetParam().written ? "History exported" : "The file could not be saved."}));
}

INSTANTIATE_TEST_SUITE_P(
    History, HistoryExport,
    ::testing::Values(
        ExportCase{"file_url", [](const QString& f) { return QUrl::fromLocalFile(f + "/history.csv"); }, true},
        ExportCase{"typed_into_qts_chooser", [](const QString& f) { return QUrl(f + "/history.csv"); }, true},
        ExportCase{"web", [](const QString&) { return QUrl("https://example.com/history.csv"); }, false},
        ExportCase{"missing_folder", [](const QString& f) { return QUrl::fromLocalFile(f + "/none/history.csv"); },
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
