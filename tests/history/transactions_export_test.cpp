#include "api/api_test_fixture.h"
#include "presentation/screens/transactions/transaction_view_model.h"
#include "support/toast_recorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

// The history's export writes where the save chooser says: a file: URL, or the bare path Qt's
// own chooser gives once a name was typed into it; anything else is said to have failed.
namespace {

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
  EXPECT_EQ(history.exportCsv(chosen), GetParam().written);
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
