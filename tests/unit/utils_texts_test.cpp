/*
 * Table-driven checks of three string helpers in Utils. Each fixture takes its cases from a value
 * list, and its single test body converts the input from UTF-8, calls one helper and compares the
 * result with the expected text. The cases share no state, so they can run in any order.
 */
#include "utilities/utils.h"

#include <gtest/gtest.h>

namespace {

// Both pointers refer to string literals, which outlive the copies that the parameter generator
// keeps.
struct MarkupCase {
  const char* input;
  const char* output;
};

class RemoveUrls : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(RemoveUrls, KeepsLinkTextsAndDropsMarkup) {
  // Converting to std::string makes this a comparison of contents, not of pointers.
  EXPECT_EQ(Utils::removeUrls(QString::fromUtf8(GetParam().input)).toStdString(), GetParam().output);
}

// Two links in one text must be matched separately: a match running from the first opening tag to
// the last closing one would swallow the " and " between them. A link broken by a newline stays as
// it is.
INSTANTIATE_TEST_SUITE_P(
    Texts, RemoveUrls,
    ::testing::Values(MarkupCase{"Read <a href=\"https://x.com/r\">the report</a> today.", "Read the report today."},
                      MarkupCase{"A <a href=\"1\">one</a> and <a href=\"2\" target=\"_blank\">two</a>.",
                               "A one and two."},
                      MarkupCase{"<a href=\"1\">same</a> then <a href=\"1\">same</a>", "same then same"},
                      MarkupCase{"<a>bare</a>", "bare"}, MarkupCase{"<a href=\"x\"></a>", ""},
                      MarkupCase{"No links here.", "No links here."}, MarkupCase{"", ""},
                      MarkupCase{"<A HREF=\"x\">upper</A>", "<A HREF=\"x\">upper</A>"}, // case-sensitive
                      MarkupCase{"<abbr>BTC</abbr>", "<abbr>BTC</abbr>"},               // not an anchor
                      MarkupCase{"<a href=\"x\">two\nlines</a>", "<a href=\"x\">two\nlines</a>"}));

class FormatAddress : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(FormatAddress, KeepsSixAtTheStartAndFourAtTheEnd) {
  EXPECT_EQ(Utils::formatAddress(QString::fromUtf8(GetParam().input)).toStdString(), GetParam().output);
}

// Shortening starts at six characters, even where the two ends overlap: "abcdef" gives "abcdef" +
// "..." + "cdef", longer than the input. Five characters or fewer come back unchanged.
INSTANTIATE_TEST_SUITE_P(Addresses, FormatAddress,
                         ::testing::Values(MarkupCase{"0x52908400098527886E0F7030069857D2E4169EE7", "0x5290...9EE7"},
                                           MarkupCase{"abcdefghij", "abcdef...ghij"},
                                           MarkupCase{"abcdefghi", "abcdef...fghi"}, MarkupCase{"abcdef", "abcdef...cdef"},
                                           MarkupCase{"abcde", "abcde"}, MarkupCase{"", ""}));

class TransactionImage : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(TransactionImage, IsDepositOnlyForReceive) {
  EXPECT_EQ(Utils::getImageForTransaction(QString::fromUtf8(GetParam().input)).toStdString(), GetParam().output);
}

// The whole word has to match, in either case, so "received" gets the withdraw icon, as do unknown
// and empty categories.
INSTANTIATE_TEST_SUITE_P(Categories, TransactionImage,
                         ::testing::Values(MarkupCase{"receive", "assets/images/deposit-icon.png"},
                                           MarkupCase{"Receive", "assets/images/deposit-icon.png"},
                                           MarkupCase{"RECEIVE", "assets/images/deposit-icon.png"},
                                           MarkupCase{"send", "assets/images/withdraw-icon.png"},
                                           MarkupCase{"received", "assets/images/withdraw-icon.png"},
                                           MarkupCase{"swap", "assets/images/withdraw-icon.png"},
                                           MarkupCase{"", "assets/images/withdraw-icon.png"}));

} // namespace
