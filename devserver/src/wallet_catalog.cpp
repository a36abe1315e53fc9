/*
 * Holds the fixed list of currencies and finds entries by chain key and token code. Callers keep
 * references into the list and pair it with other lists by index, so its order matters.
 */
#include "wallet_catalog.h"

#include "text_case.h"

const std::vector<WalletCurrency>& walletCurrencies() {
  // Built on first use and kept until the program ends.
  static const std::vector<WalletCurrency> currencies = {
      {"BTC", "Bitcoin", "Bitcoin", "btc", "btc", "coin", "", "bitcoin", AddressFamily::Bitcoin, 10'000, 2'000},
      {"ETH", "Ethereum", "Ethereum", "eth", "eth", "coin", "", "ethereum", AddressFamily::Ethereum, 100'000, 50'000},
      {"LTC", "Litecoin", "Litecoin", "ltc", "ltc", "coin", "", "litecoin", AddressFamily::Litecoin, 1'000'000, 20'000},
      {"USDT", "Tether", "Ethereum", "eth", "eth", "token", "ERC20", "tether", AddressFamily::Ethereum, 100'000'000,
       50'000},
      {"USDC", "USDC", "Ethereum", "eth", "eth", "token", "ERC20", "usd-coin", AddressFamily::Ethereum, 100'000'000,
       50'000},
  };
  return currencies;
}

const WalletCurrency* findWalletCurrency(std::string_view chain, std::string_view token) {
  const std::string wantedChain = lowerCase(chain);
  const std::string wantedToken = lowerCase(token);
  for (const WalletCurrency& currency : walletCurrencies()) {
    // net is compared as stored, so the table must hold it in lower case.
    if (currency.net != wantedChain)
      continue;
    // Without a token code only the chain's coin fits; with one, only a token, so ("eth", "eth")
    // finds nothing.
    if (wantedToken.empty() ? !currency.isToken() : lowerCase(currency.coin) == wantedToken && currency.isToken())
      return &currency;
  }
  return nullptr;
}

const WalletCurrency& networkCoinOf(const WalletCurrency& currency) {
  const WalletCurrency* coin = findWalletCurrency(currency.net, "");
  return coin ? *coin : currency;
}
