#pragma once

#include "wallet_catalog.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

class Connection;
class MarketData;

// Balances, deposit addresses and transaction rows of the wallets, read and written inside
// the caller's transaction.
namespace ledger {

// A new account's addresses (one per network, unique among all users) and demo balances.
void openWallet(Connection& db, std::int64_t userId, const MarketData& market, double demoBalanceUsd);

std::int64_t balanceOf(Connection& db, std::int64_t userId, const std::string& coin);
std::string addressOf(Connection& db, std::int64_t userId, const WalletCurrency& currency);
std::optional<std::int64_t> ownerOfAddress(Connection& db, const std::string& address);

// Transaction rows in the client's keys, newest first; every currency when coin is empty.
nlohmann::ordered_json transactions(Connection& db, std::int64_t userId, const std::string& coin,
                                    const MarketData& market, const std::string& baseUrl, std::int64_t now);

// The explorer page of a transaction, served by this server.
std::string explorerLink(const std::string& baseUrl, const WalletCurrency& currency, const std::string& trid);

// A JSON number that keeps whole amounts integral ("1", not "1.0").
nlohmann::ordered_json coinsJson(std::int64_t atoms);

} // namespace ledger
