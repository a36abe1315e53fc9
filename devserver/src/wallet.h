#pragma once

#include "backend_context.h"
#include "command_reply.h"
#include "wallet_catalog.h"

#include <cstdint>
#include <string>

// The wallet commands: fee quotes, sends between users and to outside addresses,
// transaction lists, address checks and username look-ups.
class Wallet {
public:
  explicit Wallet(BackendContext& context) : context_(context) {}

  CommandReply quote(std::int64_t userId, const WalletCurrency& currency, const std::string& address,
                     const std::string& amountText);
  CommandReply send(std::int64_t userId, const WalletCurrency& currency, const std::string& address,
                    const std::string& amountText);
  CommandReply currencyTransactions(std::int64_t userId, const WalletCurrency& currency);
  CommandReply allTransactions(std::int64_t userId);
  CommandReply validateAddress(const std::string& address);
  CommandReply usernameAddresses(const std::string& username);

private:
  // What sending amountText of the currency to address would do, or why it cannot.
  struct Plan {
    std::string error; // empty when the send can go ahead
    std::int64_t atoms = 0;
    std::int64_t feeAtoms = 0;    // charged in the currency itself
    std::int64_t networkFee = 0;  // in the network's coin
    std::int64_t recipientId = 0; // 0 for an outside address
  };
  Plan plan(Connection& db, std::int64_t userId, const WalletCurrency& currency, const std::string& address,
            const std::string& amountText);

  BackendContext& context_;
};
