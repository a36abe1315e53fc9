#include "utilities/utils.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
  const char* input;
  const char* output;
};

class RemoveUrls : public ::testing::TestWithParam<TextCase> {};

TEST_P(RemoveUrls, KeepsLinkTextsAndDropsMarkup) {
  EXPECT_EQ(Utils::removeUrls(QString::fromUtf8(GetParam().input)).toStdString(), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RemoveUrls,
    ::testing::Values(TextCase{"Read <a href=\"https://x.com/r\">the report</a> today.", "Read the report today."},
                      TextCase{"A <a href=\"1\">one</a> and <a href=\"2\" target=\"_blank\">two</a>.",
                               "A one and two."},
                      TextCase{"<a href=\"1\">same</a> then <a href=\"1\">same</a>", "same then same"},
                      TextCase{"<a>bare</a>", "bare"}, TextCase{"<a href=\"x\"></a>", ""},
                      TextCase{"No links here.", "No links here."}, TextCase{"", ""},
                      TextCase{"<A HREF=\"x\">upper</A>", "<A HREF=\"x\">upper</A>"}, // case-sensitive
                      TextCase{"<abbr>BTC</abbr>", "<abbr>BTC</abbr>"},               // not an anchor
                      TextCase{"<a href=\"x\">two\nlines</a>", "<a href=\"x\">two\nlines</a>"}));

class FormatAddress : public ::testing::TestWithParam<TextCase> {};

TEST_P(FormatAddress, KeepsSixAtTheStartAndFourAtTheEnd) {
  EXPECT_EQ(Utils::formatAddress(QString::fromUtf8(GetParam().input)).toStdString(), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Addresses, FormatAddress,
                         ::testing::Values(TextCase{"0x52908400098527886E0F7030069857D2E4169EE7", "0x5290...9EE7"},
                                           TextCase{"abcdefghij", "abcdef...ghij"},
                                           TextCase{"abcdefghi", "abcdef...fghi"}, TextCase{"abcdef", "abcdef...cdef"},
                                           TextCase{"abcde", "abcde"}, TextCase{"", ""}));

class TransactionImage : public ::testing::TestWithParam<TextCase> {};

TEST_P(TransactionImage, IsDepositOnlyForReceive) {
  EXPECT_EQ(Utils::getImageForTransaction(QString::fromUtf8(GetParam().input)).toStdString(), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Categories, TransactionImage,
                         ::testing::Values(TextCase{"receive", "assets/images/deposit-icon.png"},
                                           TextCase{"Receive", "assets/images/deposit-icon.png"},
                                           TextCase{"RECEIVE", "assets/images/deposit-icon.png"},
                                           TextCase{"send", "assets/images/withdraw-icon.png"},
                                           TextCase{"received", "assets/images/withdraw-icon.png"},
                                           TextCase{"swap", "assets/images/withdraw-icon.png"},
                                           TextCase{"", "assets/images/withdraw-icon.png"}));

} // namespace
