/*
 * Checks what a transaction turns into on screen: the pictures and labels looked up for it, the
 * texts the list model gives for each role, and the title and rows of the details view. The tests
 * share one small wallet, and much of what they pin down is the behaviour for a currency that
 * wallet lacks. The list test also switches the language, which is shared state, and puts English
 * back.
 */
#include "history_rows.h"
#include "presentation/screens/transactions/transaction_details.h"
#include "presentation/screens/transactions/transaction_list_model.h"
#include "presentation/screens/transactions/transaction_lookups.h"

#include "lang/localization.h"
#include "lang/translation_scope.h"
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace history;

namespace {

// The order matters, since BTC as the first entry is the fallback icon. TRX is listed because its
// name, Tron, is what a network's icon is found by. USDT is present on Tron alone, so the same
// code on Ethereum counts as unlisted.
const QList<CurrencyModel> RowWallet{currency("BTC", "Bitcoin"), currency("ETH", "Ethereum"),
                                     currency("USDT", "Tether", "token", "Tron"), currency("TRX", "Tron")};

TEST(Lookups, CategoryPicturesAndLabels) {
  // Pictures depend on the exact spelling: "NFT" has its own, while "nft" and "Receive" get the
  // default one. The label ignores case, so "Receive" still reads "Received", and everything else
  // here reads "Sent", even an empty category.
  const std::vector<std::tuple<const char*, const char*, const char*>> table{
      {"exchange", "assets/images/exchange-icon.png", "Sent"},
      {"receive", "assets/images/deposit-icon.png", "Received"},
      {"send", "assets/images/withdraw-icon.png", "Sent"},
      {"NFT", "assets/images/nft-icon.png", "Sent"},
      {"Card", "assets/images/cards-icon.png", "Sent"},
      {"nft", "assets/images/buy-icon.png", "Sent"},
      {"Receive", "assets/images/buy-icon.png", "Received"},
      {"", "assets/images/buy-icon.png", "Sent"}};
  for (const auto& [category, picture, label] : table) {
    EXPECT_EQ(transactionImageText(QString::fromLatin1(category)), picture) << category;
    EXPECT_EQ(getCategoryText(QString::fromLatin1(category)), label) << category;
  }
}

TEST(Lookups, IconsFallBackToTheFirstCurrency) {
  EXPECT_EQ(getCoinImage(QStringLiteral("eth"), RowWallet), "https://img/eth.png");
  EXPECT_EQ(getCoinImage(QStringLiteral("doge"), RowWallet), "https://img/btc.png");
  EXPECT_EQ(getNetworkImage(QStringLiteral("TRON"), RowWallet), "https://img/trx.png");
  // An empty wallet has no first currency to fall back to, so the result is empty.
  EXPECT_EQ(getCoinImage(QStringLiteral("eth"), {}), "");
}

TEST(ListModel, FormatsEachRoleFromItsOwnRow) {
  TransactionListModel model;
  // Attached before the reset so that it watches the model fill up; a broken model rule ends the
  // run at once.
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  TransactionsModel received = txn("receive", "eth", at("2024-03-05T23:30:00"), 0.5);
  TransactionsModel sent = txn("send", "btc", at("2024-03-05T10:00:00"), -0.25);
  sent.trusted = false;
  TransactionsModel unlisted = token("exchange", "shib", "Ethereum", at("2024-03-04T10:00:00"));
  model.reset(QList{received, sent, unlisted}, RowWallet, QTimeZone("Asia/Dubai"));
  ASSERT_EQ(model.rowCount(), 3);
  const auto role = [&](int row, int r) { return model.data(model.index(row), r); };
  EXPECT_EQ(role(0, TransactionListModel::AmountRole).toString(), "+0.5 ETH");
  EXPECT_EQ(role(0, TransactionListModel::DateRole).toString(), "06 March 2024"); // Dubai is 4 hours ahead
  EXPECT_EQ(role(0, TransactionListModel::DayRole).toString(), "2024-03-06");
  EXPECT_EQ(role(0, TransactionListModel::CategoryTextRole).toString(), "Received");
  // The stored amount is -0.25, but a sent row shows it without a sign. A received row gets a
  // plus, and so does the exchange further down, although its label is "Sent".
  EXPECT_EQ(role(1, TransactionListModel::AmountRole).toString(), "0.25 BTC");
  // Pending is the opposite of trusted, which was set to false on this row alone.
  EXPECT_TRUE(role(1, TransactionListModel::PendingRole).toBool());
  EXPECT_FALSE(role(0, TransactionListModel::PendingRole).toBool());
  EXPECT_EQ(role(1, TransactionListModel::DescriptionRole).toString(), "To: addr-to");
  // A language change redraws the descriptions in the new language.
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  TranslationScope::instance().setLocale(QLocale("ar_AE"));
  // Both strings must be read while Arabic is in force. English is restored before the
  // comparisons, because the language is shared with the tests that follow.
  const QString arabic = role(1, TransactionListModel::DescriptionRole).toString();
  const QString arabicTo = i18n(QStringLiteral("To"));
  TranslationScope::instance().setLocale(QLocale("en_US"));
  // One signal for each of the two language changes, to Arabic and back.
  EXPECT_EQ(changed.size(), 2);
  // Without a real translation the next check would pass on plain English text.
  EXPECT_NE(arabicTo, "To");
  EXPECT_EQ(arabic, arabicTo + ": addr-to");
  EXPECT_EQ(role(2, TransactionListModel::CategoryImageRole).toString(), "assets/images/exchange-icon.png");
  EXPECT_EQ(role(2, TransactionListModel::CategoryTextRole).toString(), "Sent");
  // A currency the wallet does not list reads in its own unit.
  EXPECT_EQ(role(2, TransactionListModel::AmountRole).toString(), "+1 SHIB");
  EXPECT_EQ(role(2, TransactionListModel::BadgeRole).toString(), "https://img/eth.png"); // the network's currency
}

TEST(Details, InternalSendToAUsername) {
  TransactionFields t = txn("send", "eth", at("2024-03-05T10:00:00"), 1.01);
  t.type = QStringLiteral("INTERNAL");
  t.userName = QStringLiteral("bob");
  // Three different figures are in play: the title shows the full 1.01, while the row for the
  // received amount shows 1 and the fee row 0.0001, both without their minus sign.
  t.amount = -1;
  t.fee = -0.0001;
  t.explorer = QStringLiteral("https://etherscan.io/tx/1");
  const QVariantMap d = transactionDetails(t, currencyOfTransaction(t, RowWallet), RowWallet, QTimeZone("UTC"));
  EXPECT_EQ(d.value("title"), "Sent Amount");
  EXPECT_EQ(d.value("amount"), "1.01");
  EXPECT_EQ(d.value("unit"), "ETH");
  EXPECT_EQ(d.value("explorer"), "") << "an internal transfer has no explorer page";
  QStringList labels;
  QVariantMap byLabel;
  // The map sorts by label and loses the row order, so the labels are also collected in a list to
  // check the order.
  for (const QVariant& row : d.value("rows").toList()) {
    labels.append(row.toMap().value("label").toString());
    byLabel.insert(labels.last(), row.toMap().value("value"));
  }
  // An internal transfer has no "Txid" row, unlike the external one in the next test.
  EXPECT_EQ(labels, (QStringList{"To", "Network", "Network fee", "Transaction type", "Received amount", "Date"}));
  // The user name, with a suffix, takes the place of the address.
  EXPECT_EQ(byLabel.value("To"), "bob.velorapay");
  EXPECT_EQ(byLabel.value("Network fee"), "0.0001 ETH");
  EXPECT_EQ(byLabel.value("Transaction type"), "INTERNAL"); // looked up as it stands, first letter raised
  EXPECT_EQ(byLabel.value("Received amount"), "1 ETH");
  EXPECT_EQ(byLabel.value("Date"), "05-03-2024 10:00:00");
}

TEST(Details, ExternalReceiveInAnUnlistedCurrency) {
  TransactionsModel t = token("receive", "shib", "Ethereum", at("2024-03-05T10:00:00"));
  t.trusted = true;
  // The wallet has no such token, so the currency passed in is empty and the unit comes from the
  // transaction's own code.
  const QVariantMap d = transactionDetails(t, currencyOfTransaction(t, RowWallet), RowWallet, QTimeZone("UTC"));
  EXPECT_EQ(d.value("title"), "Received Amount");
  EXPECT_EQ(d.value("unit"), "SHIB");
  EXPECT_FALSE(d.value("pending").toBool());
  const QVariantList rows = d.value("rows").toList();
  EXPECT_EQ(rows[0].toMap().value("label"), "From");
  EXPECT_EQ(rows[0].toMap().value("value"), "addr-from");
  EXPECT_TRUE(rows[0].toMap().value("monospaced").toBool());
  EXPECT_EQ(rows[1].toMap().value("value"), "Ethereum"); // the token's network
  EXPECT_EQ(rows[2].toMap().value("value"), "External");
  // The flag marks the value as text to translate, unlike an address, which is shown as it is.
  EXPECT_TRUE(rows[2].toMap().value("translate").toBool());
  EXPECT_EQ(rows[4].toMap().value("label"), "Txid");
}

TEST(Details, OnlyAWebPageOpensAsTheExplorer) {
  TransactionFields t = txn("receive", "btc", 0);
  for (const auto& [link, shown] : std::vector<std::pair<QString, QString>>{
           {"https://mempool.space/tx/ab", "https://mempool.space/tx/ab"},
           {"https://mempool.space/tx/" + t.trId, "https://mempool.space/tx/" + t.trId},
           {"", ""},
           {"https://", ""},
           {"javascript:alert(1)", ""},
           {"file:///etc/passwd", ""}}) {
    t.explorer = link;
    EXPECT_EQ(transactionDetails(t, std::nullopt, RowWallet, QTimeZone("UTC")).value("explorer").toString(), shown)
        << link.toStdString();
  }
}

TEST(Details, TheCurrencyOfATransaction) {
  EXPECT_EQ(currencyOfTransaction(txn("send", "btc", 0), RowWallet)->coin, "BTC");
  EXPECT_EQ(currencyOfTransaction(token("send", "usdt", "Tron", 0), RowWallet)->name, "Tether");
  // The code alone is not enough for a token. USDT is in the wallet, but on Tron, so the one on
  // Ethereum finds no currency.
  EXPECT_FALSE(currencyOfTransaction(token("send", "usdt", "Ethereum", 0), RowWallet));
}

} // namespace
