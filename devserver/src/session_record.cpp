/*
 * Builds the JSON picture of one user's account from the database and the current market prices.
 * The user's row and settings become typed members, and each wallet currency contributes its
 * balance, its dollar value and a short list of transactions. The dollar values are added up on
 * the way to give the account total. Nothing is stored here, so each call reflects the balances
 * and prices it reads.
 */
#include "session_record.h"

#include "amount.h"
#include "database.h"
#include "wallet_ledger.h"

#include <cmath>

namespace {

// Caps the history sent with each currency, which keeps the record small however long the ledger
// grows.
constexpr int kTransactionsPerCurrency = 5;

double cents(double dollars) {
  return std::round(dollars * 100.0) / 100.0;
}

// The fixed members come first and the settings follow in rowid order, which ordered_json
// preserves. A setting that shares a name with a fixed member replaces its value. A user without a
// username gets no user_name member at all.
nlohmann::ordered_json details(Connection& db, std::int64_t userId) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  auto user = db.prepare("SELECT email, username FROM users WHERE id = ?");
  if (user.bind(1, userId).step()) {
    out["email_address"] = {{"type", "email"}, {"value", user.text(0)}};
    if (!user.isNull(1))
      out["user_name"] = {{"type", "username"}, {"value", user.text(1)}};
  }
  auto parameters = db.prepare("SELECT name, type, text_value, num_value FROM parameters WHERE user_id = ? ORDER BY "
                               "rowid");
  parameters.bind(1, userId);
  while (parameters.step()) {
    nlohmann::ordered_json value;
    // A numeric value takes precedence over a text one; with neither, the setting is sent as JSON
    // null.
    if (!parameters.isNull(3)) {
      const double number = parameters.real(3);
      // The column is REAL, so whole numbers are turned back into integers: 1.0 is sent as 1,
      // while 2.5 stays as it is.
      value = number == std::floor(number) ? nlohmann::ordered_json(static_cast<std::int64_t>(number))
                                           : nlohmann::ordered_json(number);
    } else {
      value = parameters.optionalText(2) ? nlohmann::ordered_json(parameters.text(2)) : nlohmann::ordered_json();
    }
    out[parameters.text(0)] = {{"type", parameters.text(1)}, {"value", value}};
  }
  return out;
}

} // namespace

nlohmann::ordered_json sessionRecord(Connection& db, const BackendContext& context, std::int64_t userId,
                                     std::int64_t now) {
  // Stays in effect when the user has no row.
  std::string accountStatus = "enabled";
  auto status = db.prepare("SELECT account_status FROM users WHERE id = ?");
  if (status.bind(1, userId).step())
    accountStatus = status.text(0);

  nlohmann::ordered_json currencies = nlohmann::ordered_json::array();
  double total = 0;
  for (const WalletCurrency& currency : walletCurrencies()) {
    const std::int64_t atoms = ledger::balanceOf(db, userId, currency.coin);
    // A currency the market does not know has price 0, so it is listed with a value of 0 rather
    // than failing the record.
    const double price = context.market.priceOf(currency.cgId);
    // Rounded before it is added, so the total matches the values shown: two holdings worth 10.004
    // appear as 10.00 each and total 20.00, where adding first would give 20.01.
    const double value = cents(amount::toCoins(atoms) * price);
    total += value;
    const nlohmann::ordered_json recent =
        ledger::transactions(db, userId, currency.coin, context.market, context.baseUrl, now, kTransactionsPerCurrency);
    currencies.push_back({
        {"icon", context.baseUrl + "/images/coins/" + currency.cgId + "-large.png"},
        {"coin", currency.coin},
        {"name", currency.name},
        {"notes", ""},
        {"address", ledger::addressOf(db, userId, currency)},
        {"balance", ledger::coinsJson(atoms)},
        {"network", currency.network},
        {"networkId", currency.networkId},
        {"net", currency.net},
        {"AmountInDollar", value},
        {"marketPriceVsDollar", price},
        {"transactions", recent},
        {"standard", currency.standard},
        {"type", currency.type},
        {"cgId", currency.cgId},
        {"minSendingValue", ledger::coinsJson(currency.minSendingAtoms)},
        {"minSendingValueInDollar", cents(amount::toCoins(currency.minSendingAtoms) * price)},
    });
  }
  // The total is rounded once more because adding cents as doubles can leave a tiny binary
  // remainder. The id is sent as text.
  return {
      {"details", details(db, userId)},  {"id", std::to_string(userId)}, {"group", "customer"},
      {"account status", accountStatus}, {"profile", "Centralized"},     {"accountValueInDollar", cents(total)},
      {"currencyList", currencies},
  };
}

nlohmann::ordered_json sessionReply(Connection& db, const BackendContext& context, std::int64_t userId,
                                    std::int64_t now, const std::string& msg) {
  return {{"status", 1}, {"msg", msg}, {"session", sessionRecord(db, context, userId, now)}};
}
