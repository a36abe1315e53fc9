/*
 * Turns one JSON request into transaction rows for a user, either spelled out field by field or
 * drawn from a seeded generator. seedTransactions checks the shape of the request, finds the user
 * and opens a write transaction; explicitRow or generatedRow then makes each row and one shared
 * writer inserts it. Bad input throws Refusal, which leaves the transaction uncommitted and
 * becomes a 400 reply. Listed rows can also raise balances, once the whole list has been accepted;
 * generated rows leave balances alone.
 */
#include "transaction_seed.h"

#include "amount.h"
#include "crypto_text.h"
#include "database.h"
#include "text_case.h"
#include "wallet_ledger.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

constexpr std::int64_t kMaxRows = 100'000;
constexpr std::int64_t kMaxDays = 3650;
constexpr std::int64_t kDefaultDays = 400;
constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kLatestTime = 253'402'300'799; // the last second of the year 9999
// A pending row stays pending for longer than any test run.
constexpr std::int64_t kPendingFor = 30 * kDay;

// Counterparts of generated internal rows. Changing their order or number changes what a given
// seed yields.
const std::array<const char*, 12> kUsernames = {"amara",  "bjorn",   "chenli", "dmitri", "esme.k", "farid",
                                                "giulia", "hiroshi", "ines_m", "jonas",  "kemi",   "lucia"};

// A request that cannot be carried out as it stands; answered with HTTP 400 and the reason.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Being noreturn lets functions that end in a refusal, such as atomsField, do without a return
// value after it.
[[noreturn]] void refuse(const std::string& why) {
  throw Refusal(why);
}

// A misspelt field is refused instead of silently taking its default. An empty where stands for
// the request itself.
void onlyKnownKeys(const json& object, std::initializer_list<std::string_view> known, const std::string& where) {
  for (const auto& [key, value] : object.items())
    if (std::find(known.begin(), known.end(), key) == known.end())
      refuse((where.empty() ? "" : where + ": ") + "unknown field \"" + key + "\"");
}

// Here where is a prefix that already ends in its dot: "transactions[2]." and "coin" give
// "transactions[2].coin must be a text". Only a missing key takes the fallback; a null is refused.
std::string textField(const json& object, const char* key, const std::string& fallback, const std::string& where) {
  const auto it = object.find(key);
  if (it == object.end())
    return fallback;
  if (!it->is_string())
    refuse(where + key + " must be a text");
  return it->get<std::string>();
}

bool flagField(const json& object, const char* key, const std::string& where) {
  const auto it = object.find(key);
  if (it == object.end())
    return false;
  if (!it->is_boolean())
    refuse(where + key + " must be true or false");
  return it->get<bool>();
}

// Both bounds are inclusive. The fallback is not checked against them: count passes 0 with a
// lowest of 1, which works because its caller has made sure the key is present.
std::int64_t integerField(const json& object, const char* key, std::int64_t fallback, std::int64_t lowest,
                          std::int64_t highest, const std::string& where) {
  const auto it = object.find(key);
  if (it == object.end())
    return fallback;
  const std::string range = " from " + std::to_string(lowest) + " to " + std::to_string(highest);
  if (!it->is_number_integer())
    refuse(where + key + " must be a whole number" + range);
  // A parsed number that is not negative is held unsigned, and may not fit a signed one.
  if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(highest))
    refuse(where + key + " must be" + range);
  // An unsigned value is at most highest by now, so the conversion to signed keeps it.
  const auto value = it->get<std::int64_t>();
  if (value < lowest || value > highest)
    refuse(where + key + " must be" + range);
  return value;
}

// Takes "0", "0.00" and ".0", but not "", "." or "0.0.0". atomsField asks only after amount::parse
// has turned the text down.
bool isZeroText(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0.") == std::string::npos &&
         std::count(text.begin(), text.end(), '.') <= 1 && text.find('0') != std::string::npos;
}

// Coins as a decimal text ("0.5") or a JSON number (0.5; rounded to the atom).
std::int64_t atomsField(const json& value, const std::string& name, bool zeroAllowed) {
  std::string text;
  if (value.is_string()) {
    text = value.get<std::string>();
  } else if (value.is_number_float()) {
    // Fixed notation avoids exponents: 1e-7 becomes "0.00000010". A value too small for eight
    // decimals, such as 1e-9, becomes "0.00000000" and so counts as zero.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.8f", value.get<double>());
    text = buffer;
  } else if (value.is_number()) {
    text = value.dump();
  }
  if (const auto atoms = amount::parse(text))
    return *atoms;
  if (zeroAllowed && isZeroText(text))
    return 0;
  refuse(name + " must be " + (zeroAllowed ? "zero or " : "") +
         "a positive number of coins (a number or a decimal text with at most 8 decimals)");
}

// The result is a position in walletCurrencies and, equally, in ownAddresses.
std::size_t currencyIndex(const std::string& code, const std::string& name) {
  const auto& currencies = walletCurrencies();
  for (std::size_t i = 0; i < currencies.size(); ++i)
    if (lowerCase(currencies[i].coin) == lowerCase(code))
      return i;
  refuse(name + " \"" + code + "\" is not a wallet currency");
}

// The currency of a listed row that names none; by the catalog's order this is BTC, at index 0.
std::size_t firstCoinIndex() {
  const auto& currencies = walletCurrencies();
  return static_cast<std::size_t>(
      std::find_if(currencies.begin(), currencies.end(), [](const WalletCurrency& c) { return !c.isToken(); }) -
      currencies.begin());
}

// The user is the sender of a send and the receiving side of every other category; the
// other side is the counterpart.
void placeSides(ledger::TransactionRow& row, bool outgoing, const std::string& own, const std::string& counterpart) {
  row.from = outgoing ? own : counterpart;
  row.to = outgoing ? counterpart : own;
}

// A pending row is confirmed 30 days after the later of its own time and now, so even an old row
// still shows as pending. Any other row is confirmed by now at the latest, even when dated in the
// future. With now at 1,000,000 and time at 400,000, a pending row gets 3,592,000 and a settled
// one 400,000.
std::int64_t confirmedAt(std::int64_t time, bool pending, std::int64_t now) {
  return pending ? std::max(time, now) + kPendingFor : std::min(time, now);
}

struct SeededRow {
  ledger::TransactionRow row;
  bool credit = false; // also add the amount to the balance
};

// Builds one listed row and refuses it at the first bad field, without writing anything.
// ownAddresses must run parallel to walletCurrencies, as one index serves both.
SeededRow explicitRow(const json& fields, const std::string& where, const std::vector<std::string>& ownAddresses,
                      std::int64_t now) {
  if (!fields.is_object())
    refuse(where + " must be an object");
  const std::string at = where + ".";
  onlyKnownKeys(
      fields,
      {"coin", "category", "type", "amount", "fee", "time", "pending", "from", "to", "userName", "trid", "credit"},
      where);
  const std::size_t index =
      fields.contains("coin") ? currencyIndex(textField(fields, "coin", "", at), at + "coin") : firstCoinIndex();
  const WalletCurrency& currency = walletCurrencies()[index];

  SeededRow seeded;
  ledger::TransactionRow& row = seeded.row;
  row.coin = currency.coin;
  row.category = textField(fields, "category", "send", at);
  row.kind = textField(fields, "type", "", at);
  if (row.kind != "" && row.kind != "internal" && row.kind != "external")
    refuse(at + "type must be \"internal\", \"external\" or empty");
  row.counterpart = textField(fields, "userName", "", at);
  if (!row.counterpart.empty() && row.kind != "internal")
    refuse(at + "userName is only for an internal row");
  // The category is free text; "send" alone makes the amount negative and puts the user on the
  // from side.
  const bool outgoing = row.category == "send";
  const std::int64_t atoms =
      fields.contains("amount") ? atomsField(fields.at("amount"), at + "amount", false) : currency.minSendingAtoms;
  row.amountAtoms = outgoing ? -atoms : atoms;
  row.feeAtoms = fields.contains("fee") ? atomsField(fields.at("fee"), at + "fee", true) : 0;
  row.time = integerField(fields, "time", now, 0, kLatestTime, at);
  row.confirmedAt = confirmedAt(row.time, flagField(fields, "pending", at), now);

  // Default sides are set first, then "from" and "to" may replace them. A replacement must fit the
  // currency's address family but need not belong to the user.
  placeSides(row, outgoing, ownAddresses[index], newAddress(currency.family));
  for (const auto& [key, side] : {std::pair{"from", &row.from}, std::pair{"to", &row.to}}) {
    if (!fields.contains(key))
      continue;
    *side = textField(fields, key, "", at);
    if (!isValidAddress(currency.family, *side))
      refuse(at + key + " is not a " + currency.network + " address");
  }
  // The fallback covers only a missing "trid"; an explicit empty text gets through textField and
  // is caught below.
  row.trid = textField(fields, "trid", ledger::transactionId(currency, crypto_text::randomHex(32)), at);
  if (row.trid.empty())
    refuse(at + "trid must not be empty");

  seeded.credit = flagField(fields, "credit", at);
  // Keeps credits positive, which addCredit relies on, as it checks only the upper limit.
  if (seeded.credit && row.category != "receive")
    refuse(at + "credit is only for a \"receive\" row");
  return seeded;
}

// Numbers from a seed, the same on every run: the engine's sequence is fixed by the
// standard (the library's distributions are not, so none is used).
class Draw {
public:
  explicit Draw(std::uint64_t seed) : engine_(seed) {}
  // bound must not be zero; the result runs from 0 to bound - 1.
  std::uint64_t below(std::uint64_t bound) { return engine_() % bound; }
  // Keeps the top 53 bits, as many as a double holds exactly, and scales them to a value from 0 up
  // to but not including 1.
  double unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  bool chance(double probability) { return unit() < probability; }
  // Each byte costs one engine step, so a hash moves the sequence on by 20.
  std::array<std::uint8_t, 20> keyHash() {
    std::array<std::uint8_t, 20> hash{};
    for (std::uint8_t& byte : hash)
      byte = static_cast<std::uint8_t>(engine_());
    return hash;
  }
  std::string hex(std::size_t bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < bytes; ++i) {
      const auto byte = static_cast<std::uint8_t>(engine_());
      out += digits[byte >> 4];
      out += digits[byte & 0xF];
    }
    return out;
  }

private:
  // One stream feeds all the draws: an added, dropped or reordered call changes what the same seed
  // gives from there on.
  std::mt19937_64 engine_;
};

// From the smallest outside send up to five thousand times it, small amounts more often.
std::int64_t plausibleAmount(Draw& draw, const WalletCurrency& currency) {
  // The exponent is uniform, so the scale from 1 to 5000 is spread evenly over orders of
  // magnitude. A unit of 0.5 gives about 70.7, so half the amounts lie below 71 times the minimum.
  const double scale = std::exp(draw.unit() * std::log(5000.0));
  // Amounts are cut to a multiple of a hundredth of the minimum. For BTC, 10,000 atoms give a step
  // of 100, and a scale of 70.71 turns into 707,100 atoms.
  const std::int64_t step = std::max<std::int64_t>(1, currency.minSendingAtoms / 100);
  const auto atoms = static_cast<std::int64_t>(static_cast<double>(currency.minSendingAtoms) * scale);
  return std::max(step, atoms / step * step);
}

std::int64_t plausibleFee(Draw& draw, const WalletCurrency& currency, const std::string& category, bool internal,
                          std::int64_t atoms) {
  if (internal)
    return 0;
  // A coin's fee is 50 % to 200 % of its catalog fee, for BTC 1,000 to 4,000 atoms.
  if (category == "send") // the tokens held here are dollar coins: half a dollar to three
    return currency.isToken() ? amount::kAtomsPerCoin * static_cast<std::int64_t>(50 + draw.below(251)) / 100
                              : currency.networkFeeAtoms * static_cast<std::int64_t>(50 + draw.below(151)) / 100;
  // A draw of 15 makes 25 ten-thousandths: 2,500 atoms on an exchange of 1,000,000.
  if (category == "exchange") // 0.1 % to 0.5 %
    return atoms * static_cast<std::int64_t>(10 + draw.below(41)) / 10'000;
  return 0;
}

// Takes its draws in a fixed order. Some are made only for certain rows, but that choice comes
// from the seed too, so runs stay repeatable. Times count back from now and therefore move with
// the clock.
ledger::TransactionRow generatedRow(Draw& draw, const std::vector<std::string>& ownAddresses, std::int64_t now,
                                    std::int64_t days) {
  const auto& currencies = walletCurrencies();
  const std::size_t index = draw.below(currencies.size());
  const WalletCurrency& currency = currencies[index];
  // One number settles the category: 0 to 33 send, 34 to 67 receive, 68 to 79 exchange, 80 to 89
  // Card, 90 to 99 NFT.
  const std::uint64_t pick = draw.below(100);
  const bool transfer = pick < 68;
  const bool internal = transfer && draw.chance(0.4);

  ledger::TransactionRow row;
  row.coin = currency.coin;
  row.category = pick < 34 ? "send" : transfer ? "receive" : pick < 80 ? "exchange" : pick < 90 ? "Card" : "NFT";
  row.kind = internal ? "internal" : "";
  // The age is at least 0 and less than days in full, so no generated row lies in the future. A
  // days of at least 1 keeps the bound above zero.
  row.time = now - static_cast<std::int64_t>(draw.below(static_cast<std::uint64_t>(days * kDay)));
  // Transfers between users here are confirmed at once; outside ones wait for the chain,
  // which is mostly over after a day or two.
  const bool pending = !internal && draw.chance(now - row.time < 2 * kDay ? 0.5 : 0.03);
  row.confirmedAt = confirmedAt(row.time, pending, now);
  const bool outgoing = row.category == "send";
  const std::int64_t atoms = plausibleAmount(draw, currency);
  row.amountAtoms = outgoing ? -atoms : atoms;
  row.feeAtoms = plausibleFee(draw, currency, row.category, internal, atoms);
  placeSides(row, outgoing, ownAddresses[index], addressFromHash(currency.family, draw.keyHash()));
  row.trid = ledger::transactionId(currency, draw.hex(32));
  if (internal)
    row.counterpart = kUsernames[draw.below(kUsernames.size())];
  return row;
}

std::optional<std::int64_t> userIdOf(Connection& db, const std::string& email) {
  auto user = db.prepare("SELECT id FROM users WHERE email = ?");
  if (!user.bind(1, email).step())
    return std::nullopt;
  return user.integer(0);
}

// Adds atoms to a running sum, refused when it would pass the largest amount held.
void addCredit(std::int64_t& sum, std::int64_t atoms, const std::string& coin) {
  // Compares with the room left instead of adding first, so the sum cannot overflow.
  if (atoms > amount::kMaxAtoms - sum)
    refuse("the credits would take the " + coin + " balance over the largest amount held");
  sum += atoms;
}

} // namespace

CommandReply seedTransactions(Database& database, const nlohmann::json& request, std::int64_t now) {
  try {
    onlyKnownKeys(request, {"email", "transactions", "count", "seed", "days"}, "");
    if (!request.contains("email"))
      refuse("email is required");
    const std::string email = textField(request, "email", "", "");
    const bool listed = request.contains("transactions");
    // Equal means both are present or both are missing. Past this point exactly one of them is
    // there.
    if (listed == request.contains("count"))
      refuse("give either transactions (a list of rows) or count with seed");
    if (listed && (request.contains("seed") || request.contains("days")))
      refuse("seed and days go with count, not with transactions");
    // Gives rows something to refer to when the request holds no list; it must outlive that
    // reference.
    const json noRows = json::array();
    const json& rows = listed ? request.at("transactions") : noRows;
    if (listed && (!rows.is_array() || rows.empty() || rows.size() > static_cast<std::size_t>(kMaxRows)))
      refuse("transactions must be a list of 1 to " + std::to_string(kMaxRows) + " rows");
    const std::int64_t count =
        listed ? static_cast<std::int64_t>(rows.size()) : integerField(request, "count", 0, 1, kMaxRows, "");
    // For a list this yields the default, which then goes unused.
    const std::int64_t days = integerField(request, "days", kDefaultDays, 1, kMaxDays, "");
    if (!listed && (!request.contains("seed") || !request.at("seed").is_number_integer()))
      refuse("seed must be a whole number");
    // A negative seed is accepted and wraps: -1 becomes the largest 64-bit value.
    const std::uint64_t seed = listed ? 0 : request.at("seed").get<std::uint64_t>();

    auto db = database.connect();
    const auto userId = userIdOf(*db, email);
    if (!userId)
      return errorReply(404, "no such user");
    // Opened before the addresses and balances are read, so that reads and writes form one unit.
    // Leaving without commit drops the rows added so far.
    Transaction transaction(*db, Transaction::Kind::Write);
    // In the order of walletCurrencies; a token's entry repeats the address of its network coin.
    std::vector<std::string> ownAddresses;
    for (const WalletCurrency& currency : walletCurrencies())
      ownAddresses.push_back(ledger::addressOf(*db, *userId, currency));

    ledger::TransactionWriter writer(*db);
    if (listed) {
      // Summed per coin, so that the limit is tested on the total and each balance is written
      // once.
      std::map<std::string, std::int64_t> credits;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const SeededRow seeded = explicitRow(rows[i], "transactions[" + std::to_string(i) + "]", ownAddresses, now);
        if (seeded.credit)
          addCredit(credits[seeded.row.coin], seeded.row.amountAtoms, seeded.row.coin);
        writer.add(*userId, seeded.row);
      }
      for (const auto& [coin, atoms] : credits) {
        // A local copy: addCredit only tests the limit on it, and addToBalance does the stored
        // change.
        std::int64_t balance = ledger::balanceOf(*db, *userId, coin);
        addCredit(balance, atoms, coin);
        ledger::addToBalance(*db, *userId, coin, atoms);
      }
    } else {
      Draw draw(seed);
      for (std::int64_t i = 0; i < count; ++i)
        writer.add(*userId, generatedRow(draw, ownAddresses, now, days));
    }
    transaction.commit();
    return {200, {{"status", 1}, {"added", count}}, {}};
  } catch (const Refusal& refusal) {
    // Only a Refusal becomes a 400; exceptions of other types go on to the caller.
    return errorReply(400, refusal.what());
  }
}
