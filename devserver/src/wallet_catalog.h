#pragma once

#include "address_formats.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The currencies every wallet holds. Tokens live on the Ethereum network and share the
// owner's Ethereum deposit address; their network fee is charged in the token itself.
struct WalletCurrency {
  std::string coin;      // "BTC"
  std::string name;      // "Bitcoin": also the network name that address checks report
  std::string network;   // "Bitcoin"; for a token, the name of the coin whose chain carries it
  std::string networkId; // "btc"
  std::string net;       // chain key of commands: "btc"
  std::string type;      // "coin" or "token"
  std::string standard;  // "" or "ERC20"
  std::string cgId;      // market id, such as "tether"
  AddressFamily family;
  std::int64_t minSendingAtoms; // smallest outside send
  std::int64_t networkFeeAtoms; // fee of an outside send, in the network's coin
  bool isToken() const { return type == "token"; }
};

const std::vector<WalletCurrency>& walletCurrencies();

// The currency a command names by its chain key and optional token code (any case):
// ("btc", "") is Bitcoin, ("eth", "usdt") is Tether on Ethereum. nullptr when none fits.
const WalletCurrency* findWalletCurrency(std::string_view chain, std::string_view token);

// The network coin that carries a currency (itself for a coin).
const WalletCurrency& networkCoinOf(const WalletCurrency& currency);
