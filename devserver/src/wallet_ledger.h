#pragma once

#include "database.h"
#include "wallet_catalog.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

class MarketData;

// Balances, deposit addresses and transaction rows of the wallets, read and written inside
// the caller's transaction.
namespace ledger {

// A new account's addresses (one per network, unique among all users) and demo balances.
void openWallet(Connection& db, std::int64_t userId, const MarketData& market, double demoBalanceUsd);

std::int64_t balanceOf(Connection& db, std::int64_t userId, const std::string& coin);
// Adds atoms (negative: takes them) to a balance; the table refuses to go below zero.
void addToBalance(Connection& db, std::int64_t userId, const std::string& coin, std::int64_t atoms);
std::string addressOf(Connection& db, std::int64_t userId, const WalletCurrency& currency);
std::optional<std::int64_t> ownerOfAddress(Connection& db, const std::string& address);

// One row of a user's history. Sends carry a negative amount; the fee is charged in the
// currency itself. The row is pending (not "Trusted") until confirmedAt.
struct TransactionRow {
  std::string coin;
  std::string trid;
  std::string from;
  std::string to;
  std::int64_t time = 0;
  std::int64_t amountAtoms = 0;
  std::int64_t feeAtoms = 0;
  std::string category; // "send", "receive", ...
  std::string kind;     // the client's "Type": "internal" between two users here
  std::string counterpart;
  std::int64_t confirmedAt = 0;
};

// Adds rows through one prepared statement, so that many rows cost one parse.
class TransactionWriter {
public:
  explicit TransactionWriter(Connection& db);
  void add(std::int64_t userId, const TransactionRow& row);

private:
  Statement insert_;
};

// A transaction id in the network's form: the hex digits, with 0x in front on Ethereum.
std::string transactionId(const WalletCurrency& currency, const std::string& hex);

// Transaction rows in the client's keys, newest first; every currency when coin is empty,
// at most limit rows when limit is positive.
nlohmann::ordered_json transactions(Connection& db, std::int64_t userId, const std::string& coin,
                                    const MarketData& market, const std::string& baseUrl, std::int64_t now,
                                    int limit = 0);

// The explorer page of a transaction, served by this server.
std::string explorerLink(const std::string& baseUrl, const WalletCurrency& currency, const std::string& trid);

// A JSON number that keeps whole amounts integral ("1", not "1.0").
nlohmann::ordered_json coinsJson(std::int64_t atoms);

} // namespace ledger
