/*
 * Keeps each user's balances, addresses and transactions in the database, over a connection the
 * caller passes in. openWallet creates the balance and address rows that the other functions count
 * on: addToBalance updates but never inserts, and the readers fall back to zero or empty text. No
 * function here begins or commits a transaction, so callers wrap changes that must hold together.
 */
#include "wallet_ledger.h"

#include "amount.h"
#include "database.h"
#include "market_data.h"

#include <cstdlib>

namespace ledger {

// Gives each currency a balance worth demoBalanceUsd at the current price: 1,000 dollars at a
// price of 50,000 make 0.02 coins. Only coins get an address, since tokens share one.
void openWallet(Connection& db, std::int64_t userId, const MarketData& market, double demoBalanceUsd) {
  for (const WalletCurrency& currency : walletCurrencies()) {
    if (!currency.isToken()) {
      for (;;) { // a clash with another user's address is astronomically unlikely; retry all the same
        auto exists = db.prepare("SELECT 1 FROM addresses WHERE address = ?");
        const std::string address = newAddress(currency.family);
        if (exists.bind(1, address).step())
          continue;
        // The family column holds the chain key net, the same value addressOf searches for.
        db.prepare("INSERT INTO addresses(user_id, family, address) VALUES(?, ?, ?)")
            .bind(1, userId)
            .bind(2, currency.net)
            .bind(3, address)
            .run();
        break;
      }
    }
    const double price = market.priceOf(currency.cgId);
    // A price of zero gives an empty balance instead of a division by zero.
    const std::int64_t atoms = price > 0 ? amount::fromCoins(demoBalanceUsd / price) : 0;
    db.prepare("INSERT INTO balances(user_id, coin, atoms) VALUES(?, ?, ?)")
        .bind(1, userId)
        .bind(2, currency.coin)
        .bind(3, atoms)
        .run();
  }
}

std::int64_t balanceOf(Connection& db, std::int64_t userId, const std::string& coin) {
  auto query = db.prepare("SELECT atoms FROM balances WHERE user_id = ? AND coin = ?");
  return query.bind(1, userId).bind(2, coin).step() ? query.integer(0) : 0;
}

// Negative atoms make a debit. No lower limit is checked, so the caller must have compared the
// balance first. Without a matching row nothing changes.
void addToBalance(Connection& db, std::int64_t userId, const std::string& coin, std::int64_t atoms) {
  db.prepare("UPDATE balances SET atoms = atoms + ? WHERE user_id = ? AND coin = ?")
      .bind(1, atoms)
      .bind(2, userId)
      .bind(3, coin)
      .run();
}

// Searching by net leads a token to its network coin's address.
std::string addressOf(Connection& db, std::int64_t userId, const WalletCurrency& currency) {
  auto query = db.prepare("SELECT address FROM addresses WHERE user_id = ? AND family = ?");
  return query.bind(1, userId).bind(2, currency.net).step() ? query.text(0) : std::string();
}

// Case is ignored because an Ethereum address may be written in mixed or lower case.
std::optional<std::int64_t> ownerOfAddress(Connection& db, const std::string& address) {
  auto query = db.prepare("SELECT user_id FROM addresses WHERE address = ? COLLATE NOCASE");
  if (query.bind(1, address).step())
    return query.integer(0);
  return std::nullopt;
}

// Prepared once and reused for each row, which pays off when seeding thousands.
TransactionWriter::TransactionWriter(Connection& db)
    : insert_(db.prepare("INSERT INTO transactions(user_id, coin, trid, from_address, to_address, time, amount_atoms, "
                         "fee_atoms, category, kind, counterpart, confirmed_at) "
                         "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")) {}

// The numbers follow the column list in the constructor, so the two must change together.
void TransactionWriter::add(std::int64_t userId, const TransactionRow& row) {
  insert_.bind(1, userId)
      .bind(2, row.coin)
      .bind(3, row.trid)
      .bind(4, row.from)
      .bind(5, row.to)
      .bind(6, row.time)
      .bind(7, row.amountAtoms)
      .bind(8, row.feeAtoms)
      .bind(9, row.category)
      .bind(10, row.kind)
      .bind(11, row.counterpart)
      .bind(12, row.confirmedAt)
      .run();
}

// Tokens get the "0x" as well, as their family is Ethereum.
std::string transactionId(const WalletCurrency& currency, const std::string& hex) {
  return currency.family == AddressFamily::Ethereum ? "0x" + hex : hex;
}

std::string explorerLink(const std::string& baseUrl, const WalletCurrency& currency, const std::string& trid) {
  return baseUrl + "/explorer/" + currency.net + "/tx/" + trid;
}

nlohmann::ordered_json coinsJson(std::int64_t atoms) {
  // The remainder is zero for negative whole amounts too, so a send of two coins gives -2 and not
  // -2.0.
  if (atoms % amount::kAtomsPerCoin == 0)
    return atoms / amount::kAtomsPerCoin;
  return amount::toCoins(atoms);
}

nlohmann::ordered_json transactions(Connection& db, std::int64_t userId, const std::string& coin,
                                    const MarketData& market, const std::string& baseUrl, std::int64_t now, int limit) {
  auto query = db.prepare(
      "SELECT coin, trid, from_address, to_address, time, amount_atoms, fee_atoms, category, kind, counterpart, "
      "confirmed_at FROM transactions WHERE user_id = ?1 AND (?2 = '' OR coin = ?2) ORDER BY time DESC, id DESC "
      "LIMIT ?3");
  // SQLite takes a negative LIMIT as none, so a limit of 0 or less returns all rows. Rows of the
  // same second come newest first by id.
  query.bind(1, userId).bind(2, coin).bind(3, limit > 0 ? limit : -1);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  while (query.step()) {
    const std::string code = query.text(0);
    const WalletCurrency* currency = nullptr;
    for (const WalletCurrency& c : walletCurrencies())
      if (c.coin == code)
        currency = &c;
    // A row whose coin is not in the catalog is left out, though it still counts towards the
    // limit.
    if (!currency)
      continue;
    const std::int64_t amountAtoms = query.integer(5);
    const std::int64_t feeAtoms = query.integer(6);
    // The current price serves rows of any age, so the dollar figures of old rows move with the
    // market.
    const double price = market.priceOf(currency->cgId);
    // Trusted is worked out on reading, so a pending row turns confirmed without an update.
    // FullAmount drops the sign and adds the fee: -150 atoms with a fee of 10 give 160.
    list.push_back({
        {"TrID", query.text(1)},
        {"From", query.text(2)},
        {"To", query.text(3)},
        {"Time", query.integer(4)},
        {"Amount", coinsJson(amountAtoms)},
        {"Trusted", query.integer(10) <= now},
        {"Explorer", explorerLink(baseUrl, *currency, query.text(1))},
        {"Category", query.text(7)},
        {"Fee", coinsJson(feeAtoms)},
        {"Currency", currency->coin},
        {"Coin", currency->coin},
        {"CoinName", currency->name},
        {"Type", query.text(8)},
        {"userName", query.text(9)},
        {"ExchangeRate", price},
        {"FullAmount", coinsJson(std::llabs(amountAtoms) + feeAtoms)},
        {"FeeInDollar", amount::toCoins(feeAtoms) * price},
        {"AssetNetwork", currency->isToken() ? currency->network : ""},
        {"AssetType", currency->type},
    });
  }
  return list;
}

} // namespace ledger
