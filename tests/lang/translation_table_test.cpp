#include "lang/translation_table.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const QStringList languageColumns{"en_us", "ar_ae", "hi_in", "ur_PK", "pt_br", "es_ar", "ru_ru"};

QString cell(const TranslationTable::Row& row, const QString& column) {
  for (const auto& [key, text] : row)
    if (key == column)
      return text;
  return "<absent>";
}

TEST(TranslationTableBuilder, LaterRowsReplaceEarlierOnesAndKeepTheirColumnOrder) {
  const TranslationTable table = TranslationTable::fromJson(R"([
    [["en_us", "Buy"], ["ar_ae", "first"]],
    [["en_us", "Sell"], ["ru_ru", "Продать"]],
    [["en_us", "Buy"], ["ru_ru", "last ru"], ["ar_ae", "last ar"]]
  ])");
  ASSERT_EQ(table.size(), 2);
  const TranslationTable::Row* buy = table.find("Buy");
  ASSERT_NE(buy, nullptr);
  const TranslationTable::Row expected{{"en_us", "Buy"}, {"ru_ru", "last ru"}, {"ar_ae", "last ar"}};
  EXPECT_EQ(*buy, expected);
  EXPECT_EQ(table.find("Buy."), nullptr);
}

TEST(TranslationTableBuilder, SkipsMalformedRowsAndRowsWithoutEnglish) {
  const TranslationTable table = TranslationTable::fromJson(R"([
    [["en_us", "Kept"]],
    [["ar_ae", "no English cell"]],
    [["en_us", "Bad pair", "extra"]],
    "not a row",
    [["en_us", 3]],
    [["en_us", " Register"], ["hi_in", ""]]
  ])");
  EXPECT_EQ(table.size(), 2);
  EXPECT_NE(table.find("Kept"), nullptr);
  ASSERT_NE(table.find(" Register"), nullptr);
  EXPECT_EQ(cell(*table.find(" Register"), "hi_in"), "");
}

TEST(TranslationTableBuilder, ADocumentThatIsNotAnArrayGivesAnEmptyTable) {
  EXPECT_EQ(TranslationTable::fromJson(R"({"en_us": "Dashboard"})").size(), 0);
  EXPECT_EQ(TranslationTable::fromJson("not json").size(), 0);
}

// The shipped catalogue: 1191 distinct keys of the product's texts and 56 of the client's own
// (the busy overlay's and the code field's names, the paste confirmation, the splash's retry
// message, the password eye's two names, the new passcode's confirmation; the dashboard's
// menu name, its refresh button, its two refresh notes and the two names of the balance
// toggle; the send and receive dialogs' missing-currency, missing-address, no-username,
// unknown-outcome, lookalike-address, new-quote and minimum texts; the history's clear,
// export, calendar month, no-match, load-failure and export-outcome texts; the contacts'
// invalid-address, taken-name, unreadable-list, failed-check, already-saved and
// delete-question texts and the two example hints; the close-account dialog's balance
// warning; the news age's word order; the auto-lock card's title, description and five
// periods; the appearance card's title and three themes; the "Just now" of dates and the send
// and quote failures' fallbacks; the keyboard shortcuts' list and its actions; a hidden amount's spoken name); each row a full set of
// seven languages or English alone, no empty cell, placeholders kept in every translation.
TEST(Catalogue, HoldsEveryKeyOnceWithItsEnglishCell) {
  const TranslationTable& table = TranslationTable::catalogue();
  ASSERT_EQ(table.size(), 1260);
  for (auto it = table.rows().cbegin(); it != table.rows().cend(); ++it)
    EXPECT_EQ(cell(it.value(), "en_us"), it.key());
}

TEST(Catalogue, KeepsExactKeys) {
  const TranslationTable& table = TranslationTable::catalogue();
  for (const char* key : {" 8 characters,", " &", " Register",
                          "From: ", "You have: ", "Individual: ", "Entity: ", "Here’s how to protect your account",
                          "Don't have an account?", "Don’t have an account?", "Set up\n2FA",
                          "Password must have a good or strong rating.\nPassword must be at least 8 "
                          "characters long.",
                          "Shareholding %", "Physical Monthly $19.99", ""})
    EXPECT_NE(table.find(QString::fromUtf8(key)), nullptr) << key;
  EXPECT_EQ(table.find("Set up\\n2FA"), nullptr);
  EXPECT_EQ(table.find("From:"), nullptr);
}

TEST(Catalogue, RowsAreEnglishOnlyOrHaveSevenFilledCells) {
  const TranslationTable& table = TranslationTable::catalogue();
  const QSet<QString> allColumns(languageColumns.cbegin(), languageColumns.cend());
  QStringList emptyCells;
  for (auto it = table.rows().cbegin(); it != table.rows().cend(); ++it) {
    const TranslationTable::Row& row = it.value();
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.first().first, "en_us") << it.key().toStdString();
    if (row.size() == 1)
      continue;
    QSet<QString> columns;
    for (const auto& [column, text] : row) {
      columns.insert(column);
      if (text.isEmpty() && !it.key().isEmpty())
        emptyCells.append(column + " " + it.key());
    }
    EXPECT_EQ(columns, allColumns) << it.key().toStdString();
    EXPECT_EQ(row.size(), 7) << it.key().toStdString();
  }
  EXPECT_TRUE(emptyCells.isEmpty()) << emptyCells.join(", ").toStdString();
}

TEST(Catalogue, TranslationsKeepThePlaceholdersOfTheirKey) {
  // %s and %d are filled in; a lone % and $ are shown as they are. A translation may move
  // them, but keeps each one.
  static const QRegularExpression placeholder(QStringLiteral(R"(%[sd]?|\$)"));
  const auto placeholders = [](const QString& text) {
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text))
      found.append(match.captured());
    found.sort();
    return found;
  };
  for (auto it = TranslationTable::catalogue().rows().cbegin(); it != TranslationTable::catalogue().rows().cend();
       ++it) {
    const QStringList expected = placeholders(it.key());
    for (const auto& [column, text] : it.value()) {
      if (text.isEmpty())
        continue;
      EXPECT_EQ(placeholders(text), expected) << column.toStdString() << ": " << it.key().toStdString();
    }
  }
}

TEST(Catalogue, EnglishOnlyRowsStayEnglishOnly) {
  const TranslationTable& table = TranslationTable::catalogue();
  for (const char* key : {"Select Type", "Street Address", "Plus Subscription"}) {
    ASSERT_NE(table.find(key), nullptr) << key;
    EXPECT_EQ(table.find(key)->size(), 1) << key;
  }
}

} // namespace
