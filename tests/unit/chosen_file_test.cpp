#include "utilities/chosen_file.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {

struct ChosenFileCase {
  const char* name;
  QUrl chosen;
  QString path;
};

class ChosenLocalFile : public ::testing::TestWithParam<ChosenFileCase> {};

// Qt's own chooser names a typed file as a bare path; a portal or a picked file as a file: URL.
TEST_P(ChosenLocalFile, IsTheFileOfAFileUrlOrOfABareAbsolutePathAndNothingElse) {
  EXPECT_EQ(chosenLocalFile(GetParam().chosen).toStdString(), GetParam().path.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ChosenLocalFile,
    ::testing::Values(
        ChosenFileCase{"file_url", QUrl::fromLocalFile("/home/ann/Documents/history.csv"),
                       "/home/ann/Documents/history.csv"},
        ChosenFileCase{"typed_name", QUrl("/home/ann/Documents/my history.csv"), "/home/ann/Documents/my history.csv"},
        ChosenFileCase{"typed_name_with_dots", QUrl("/home/ann/./Documents/../history.csv"), "/home/ann/history.csv"},
        ChosenFileCase{"relative", QUrl("history.csv"), ""}, ChosenFileCase{"empty", QUrl(), ""},
        ChosenFileCase{"web", QUrl("https://example.com/history.csv"), ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
