/*
 * Checks which currencies a search text keeps and whose icon stands for a network. The table cases
 * call searchCurrency and getNetworkImage directly on the shared list Wallet, and one test goes
 * through a session and the view model to see the rows shrink and come back. The order of Wallet
 * matters: matches come in list order, and the first entry supplies the fallback icon.
 */
#include "presentation/screens/select_currency/currency_rows.h"
#include "presentation/screens/select_currency/currency_select_view_model.h"
#include "state/session_cubit.h"

#include <gtest/gtest.h>

namespace {

// The icon's file name is built from the coin, so an expected image tells which entry it was taken
// from.
CurrencyModel currency(const char* coin, const char* name, const char* type = "coin", const char* network = "") {
  CurrencyModel c;
  c.coin = QString::fromLatin1(coin);
  c.name = QString::fromLatin1(name);
  c.type = QString::fromLatin1(type);
  c.network = QString::fromLatin1(network);
  c.icon = QStringLiteral("https://img/") + c.coin + QStringLiteral(".png");
  return c;
}

// No entry is named Tron although usdt has it as its network, which gives the icon cases a network
// without a match.
const QList<CurrencyModel> Wallet{currency("btc", "Bitcoin"), currency("eth", "Ethereum"),
                                  currency("weth", "Wrapped Ether", "token", "ethereum"),
                                  currency("usdt", "Tether", "Token", "Tron")};

QStringList coins(const QList<CurrencyModel>& currencies) {
  QStringList list;
  for (const CurrencyModel& c : currencies)
    list.append(c.coin);
  return list;
}

struct SearchCase {
  const char* text;
  QStringList coins;
};

class Search : public ::testing::TestWithParam<SearchCase> {};

// For "eth", eth and weth match by coin and usdt by its name. A match on the coin is not moved
// ahead of one on the name.
TEST_P(Search, MatchesCoinOrNameInAnyCaseInListOrder) {
  EXPECT_EQ(coins(CurrencySelectViewModel::searchCurrency(QString::fromLatin1(GetParam().text), Wallet)),
            GetParam().coins);
}

INSTANTIATE_TEST_SUITE_P(Texts, Search,
                         ::testing::Values(SearchCase{"eth", {"eth", "weth", "usdt"}}, // "Tether" holds "eth" too
                                           SearchCase{"ETH", {"eth", "weth", "usdt"}}, SearchCase{"tether", {"usdt"}},
                                           SearchCase{"", {"btc", "eth", "weth", "usdt"}}, SearchCase{"doge", {}}));

TEST(CurrencyPicker, AnEmptySearchShowsEveryCurrencyAgain) {
  SessionCubit sessionCubit;
  Session session;
  session.currencyList = Wallet;
  // The session is moved into the cubit before the picker is built on it, so the picker finds the
  // list in place.
  sessionCubit.onUpdateSession(std::move(session));
  CurrencySelectViewModel picker(sessionCubit);
  picker.search(QStringLiteral("bit"));
  ASSERT_EQ(picker.rows().size(), 1);
  // The row shows the coin in capitals, although the model holds it as "btc".
  EXPECT_EQ(picker.rows()[0].toMap().value("coin"), "BTC");
  picker.search(QString());
  EXPECT_EQ(picker.rows().size(), 4);
}

struct NetworkCase {
  const char* network;
  QList<CurrencyModel> currencies;
  const char* image;
};

class NetworkImage : public ::testing::TestWithParam<NetworkCase> {};

// The network is compared with the currencies' names, not with their coins or their own network
// field, and without regard to case. With no match the first icon is taken, so an empty list has
// to be handled apart: there is no first entry.
TEST_P(NetworkImage, IsTheIconOfTheCurrencyNamedAfterTheNetwork) {
  EXPECT_EQ(getNetworkImage(QString::fromLatin1(GetParam().network), GetParam().currencies), GetParam().image);
}

INSTANTIATE_TEST_SUITE_P(Networks, NetworkImage,
                         ::testing::Values(NetworkCase{"ethereum", Wallet, "https://img/eth.png"},
                                           NetworkCase{"ETHEREUM", Wallet, "https://img/eth.png"},
                                           NetworkCase{"Tron", Wallet, "https://img/btc.png"}, // none: the first
                                           NetworkCase{"Tron", {}, ""}));

} // namespace
