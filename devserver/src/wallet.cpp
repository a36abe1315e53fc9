/*
 * Answers the wallet commands from database rows and market prices. quote and send both rest on
 * plan, which parses the amount, decides whether the address belongs to a user here or lies
 * outside, works out the fee and checks the balance. quote reports that outcome, while send plans
 * afresh inside its own write transaction before it moves anything. Expected failures travel as
 * text in Plan::error and become failure replies, not exceptions.
 */
#include "wallet.h"

#include "amount.h"
#include "crypto_text.h"
#include "database.h"
#include "text_case.h"
#include "wallet_ledger.h"

#include <cmath>
#include <sstream>

namespace {

// Spells amounts as the JSON replies do, so a whole number has no decimal point.
std::string coinsText(std::int64_t atoms) {
  std::ostringstream out;
  out << ledger::coinsJson(atoms).dump();
  return out.str();
}

// Empty when the user has no row; send then writes "another user" in the notice.
std::string usernameOf(Connection& db, std::int64_t userId) {
  auto query = db.prepare("SELECT username FROM users WHERE id = ?");
  return query.bind(1, userId).step() ? query.text(0) : std::string();
}

} // namespace

// Stops at the first obstacle with error set, so the other fields count only when error is empty.
// It writes nothing, which lets quote call it outside a transaction.
Wallet::Plan Wallet::plan(Connection& db, std::int64_t userId, const WalletCurrency& currency,
                          const std::string& address, const std::string& amountText) {
  Plan result;
  const auto atoms = amount::parse(amountText);
  if (!atoms) {
    result.error = "Please enter valid amount";
    return result;
  }
  result.atoms = *atoms;
  // Ownership is settled first because it picks the rules: a transfer to a user here has neither
  // minimum nor fee.
  const auto owner = ledger::ownerOfAddress(db, address);
  if (owner) {
    if (*owner == userId) {
      result.error = "You cannot send to your own address";
      return result;
    }
    // An owner without a user row is treated like a closed account.
    auto status = db.prepare("SELECT account_status FROM users WHERE id = ?");
    if (!status.bind(1, *owner).step() || status.text(0) != "enabled") {
      result.error = "The recipient's account is closed";
      return result;
    }
    // The address is a user's, but may be for another chain, such as a Litecoin address given for
    // a BTC send.
    if (!isValidAddress(currency.family, address)) {
      result.error = "This address does not belong to the " + currency.network + " network";
      return result;
    }
    result.recipientId = *owner;
  } else {
    if (!isValidAddress(currency.family, address)) {
      result.error = "Invalid wallet address for " + currency.network;
      return result;
    }
    if (result.atoms < currency.minSendingAtoms) {
      result.error = "Minimum withdrawal: " + coinsText(currency.minSendingAtoms) + " " + currency.coin;
      return result;
    }
    result.networkFee = currency.networkFeeAtoms;
    result.feeAtoms = result.networkFee;
    // The fee is fixed in the network's coin and converted through dollar prices. With ETH at
    // 2,000 and the token at 1, 50,000 atoms become 100,000,000. No scaling is needed, as both
    // sides count in the same atoms.
    if (currency.isToken()) {
      const double networkPrice = context_.market.priceOf(networkCoinOf(currency).cgId);
      const double tokenPrice = context_.market.priceOf(currency.cgId);
      result.feeAtoms = std::llround(static_cast<double>(result.networkFee) * networkPrice / tokenPrice);
    }
  }
  // The balance has to cover the fee as well; an exact match passes.
  if (result.atoms + result.feeAtoms > ledger::balanceOf(db, userId, currency.coin))
    result.error = "Insufficient balance";
  return result;
}

CommandReply Wallet::quote(std::int64_t userId, const WalletCurrency& currency, const std::string& address,
                           const std::string& amountText) {
  auto db = context_.database.connect();
  const Plan planned = plan(*db, userId, currency, address, amountText);
  if (!planned.error.empty())
    return failureReply(planned.error);
  // For a token this is ETH, so cost and unit name the network's coin, and costInToken repeats the
  // fee in the token.
  const WalletCurrency& networkCoin = networkCoinOf(currency);
  const double networkPrice = context_.market.priceOf(networkCoin.cgId);
  // Zero for an internal transfer, where plan leaves networkFee at its default.
  const double fee = amount::toCoins(planned.networkFee);
  nlohmann::ordered_json body = {
      {"status", 1},
      {"msg", planned.recipientId ? "Internal transfer: no network fee" : "Network fee estimated"},
      {"cost", fee},
      {"unit", networkCoin.coin},
      {"costInDollar", std::round(fee * networkPrice * 100.0) / 100.0},
      {"dollarExchangeRate", networkPrice},
  };
  if (currency.isToken()) {
    body["dollarExchangeRateToken"] = context_.market.priceOf(currency.cgId);
    body["costInToken"] = amount::toCoins(planned.feeAtoms);
  }
  return {200, body, {}};
}

CommandReply Wallet::send(std::int64_t userId, const WalletCurrency& currency, const std::string& address,
                          const std::string& amountText) {
  auto db = context_.database.connect();
  const std::int64_t now = unixNow();
  const std::string trid = ledger::transactionId(currency, crypto_text::randomHex(32));
  // Opened before plan runs, so that the balance check and the debit belong to one unit. The early
  // return below leaves it uncommitted.
  Transaction transaction(*db, Transaction::Kind::Write);
  const Plan planned = plan(*db, userId, currency, address, amountText);
  if (!planned.error.empty())
    return failureReply(planned.error);
  // The balance loses amount and fee together, while the row keeps them apart.
  const std::int64_t charged = planned.atoms + planned.feeAtoms;
  ledger::addToBalance(*db, userId, currency.coin, -charged);
  const std::string from = ledger::addressOf(*db, userId, currency);
  ledger::TransactionWriter rows(*db);
  std::string senderName;
  // Both parties get a row with the same trid, from, to and time; sign, category and counterpart
  // differ. Sending 500 atoms stores -500 as "send" and 500 as "receive".
  if (planned.recipientId) {
    senderName = usernameOf(*db, userId);
    ledger::addToBalance(*db, planned.recipientId, currency.coin, planned.atoms);
    rows.add(userId, {currency.coin, trid, from, address, now, -planned.atoms, 0, "send", "internal",
                      usernameOf(*db, planned.recipientId), now});
    rows.add(planned.recipientId,
             {currency.coin, trid, from, address, now, planned.atoms, 0, "receive", "internal", senderName, now});
  } else {
    // An outside send is pending for a minute, as if waiting for its first confirmation.
    rows.add(userId, {currency.coin, trid, from, address, now, -planned.atoms, planned.feeAtoms, "send", "external", "",
                      now + 60});
  }
  transaction.commit();
  // Told only after the commit, so that no notice goes out for a payment that was not stored.
  // notifyUser may be unset.
  if (planned.recipientId && context_.notifyUser) {
    const std::string who = senderName.empty() ? "another user" : senderName;
    context_.notifyUser(planned.recipientId, "Payment received",
                        "You received " + coinsText(planned.atoms) + " " + currency.coin + " from " + who);
  }
  return {200,
          {{"status", 1},
           {"msg", "Transaction sent"},
           {"hash", trid},
           {"explorer", ledger::explorerLink(context_.baseUrl, currency, trid)}},
          {}};
}

// For a token, the address is that of its network coin, while the list holds only the token's own
// rows.
CommandReply Wallet::currencyTransactions(std::int64_t userId, const WalletCurrency& currency) {
  auto db = context_.database.connect();
  return {200,
          {{"address", ledger::addressOf(*db, userId, currency)},
           {"list", ledger::transactions(*db, userId, currency.coin, context_.market, context_.baseUrl, unixNow())}},
          {}};
}

// The empty coin selects the rows of all currencies.
CommandReply Wallet::allTransactions(std::int64_t userId) {
  auto db = context_.database.connect();
  return {
      200,
      {{"status", 1}, {"list", ledger::transactions(*db, userId, "", context_.market, context_.baseUrl, unixNow())}},
      {}};
}

// Reports the first coin, in catalog order, whose format fits. Tokens are passed over because ETH
// already covers their address format.
CommandReply Wallet::validateAddress(const std::string& address) {
  for (const WalletCurrency& currency : walletCurrencies()) {
    if (!currency.isToken() && isValidAddress(currency.family, address))
      return {200,
              {{"status", 1},
               {"msg", "Valid " + currency.name + " address"},
               {"details", {{"network", currency.name}, {"address", address}}},
               {"checks", {"format", "checksum"}}},
              {}};
  }
  // A bad address is still a successful request: HTTP 200 with status 0.
  return {200, {{"status", 0}, {"msg", "Invalid wallet address"}, {"checks", nlohmann::ordered_json::array()}}, {}};
}

// A disabled account gets the same answer as a name that does not exist.
CommandReply Wallet::usernameAddresses(const std::string& username) {
  auto db = context_.database.connect();
  auto user = db->prepare("SELECT id FROM users WHERE username = ? AND account_status = 'enabled'");
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  if (!user.bind(1, username).step())
    return {200, {{"status", 0}, {"msg", "Username does not exist"}, {"list", list}}, {}};
  const std::int64_t userId = user.integer(0);
  for (const WalletCurrency& currency : walletCurrencies()) {
    if (currency.isToken())
      continue; // tokens arrive at the address of the coin whose network carries them
    list.push_back({{"address", ledger::addressOf(*db, userId, currency)},
                    {"blockchain", currency.net},
                    {"blockChainRel", lowerCase(currency.network)},
                    {"scope", "centralized"}});
  }
  return {200, {{"status", 1}, {"msg", ""}, {"list", list}}, {}};
}
