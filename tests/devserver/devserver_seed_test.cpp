// The seed-transactions test control: listed rows come back through the client's history
// commands with every field, credits move the balance, generated rows repeat by seed and a
// 10,000-row history is listed whole; a malformed request adds nothing.

#include "devserver_client.h"

#include <cmath>
#include <set>

using namespace devtest;

namespace {

constexpr const char* kAnn = "ann@example.com";
constexpr const char* kOutsideBtc = "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq";
constexpr const char* kOutsideEth = "0x52908400098527886E0F7030069857D2E4169EE7";

std::int64_t unixNowHere() {
  return QDateTime::currentSecsSinceEpoch();
}

class DevserverSeed : public ::testing::Test {
protected:
  void SetUp() override { ann = std::make_unique<Client>(signUp(server, kAnn)); }

  Json allTransactions() { return ann->post({{"listRawTransactions", {{"responseFormat", "json"}}}}).body["list"]; }
  Json session() { return ann->status().body["session"]; }
  std::string ownAddress(const std::string& coin) { return currency(session(), coin)->at("address"); }
  std::string networkOf(const std::string& address) {
    const Json reply = ann->post({{"validateAddress", {{"address", address}}}}).body;
    return reply.contains("details") ? reply["details"]["network"].get<std::string>() : std::string();
  }

  Server server;
  std::unique_ptr<Client> ann;
};

TEST_F(DevserverSeed, ListedRowsComeBackWithTheirFields) {
  const std::int64_t now = unixNowHere();
  server.seedTransactions(kAnn, Json::array({
                                    {{"coin", "btc"},
                                     {"category", "send"},
                                     {"amount", "0.25"},
                                     {"fee", "0.0001"},
                                     {"time", now - 3 * 86400},
                                     {"to", kOutsideBtc},
                                     {"trid", "feedc0de"}},
                                    {{"coin", "USDT"},
                                     {"category", "receive"},
                                     {"type", "internal"},
                                     {"userName", "bobby"},
                                     {"amount", 12.5},
                                     {"time", now - 2 * 86400}},
                                    {{"coin", "LTC"}, {"category", "Card"}, {"pending", true}, {"time", now - 86400}},
                                    {{"coin", "ETH"},
                                     {"category", "exchange"},
                                     {"type", "external"},
                                     {"fee", 0},
                                     {"from", kOutsideEth},
                                     {"time", now - 4 * 86400}},
                                    Json::object(),
                                }));
  const Json list = allTransactions();
  ASSERT_EQ(list.size(), 5u) << list.dump();

  // Newest first: the row with every default is stamped now.
  const Json& plain = list[0];
  EXPECT_EQ(plain["Coin"], "BTC");
  EXPECT_EQ(plain["Category"], "send");
  EXPECT_EQ(plain["Type"], "");
  EXPECT_EQ(plain["Amount"], -0.0001); // the smallest outside send, stored as a send is
  EXPECT_EQ(plain["Fee"], 0);
  EXPECT_EQ(plain["Trusted"], true);
  EXPECT_NEAR(plain["Time"].get<double>(), static_cast<double>(now), 5);
  EXPECT_EQ(plain["From"], ownAddress("BTC"));
  EXPECT_EQ(networkOf(plain["To"]), "Bitcoin");
  EXPECT_EQ(plain["TrID"].get<std::string>().size(), 64u);

  const Json& card = list[1];
  EXPECT_EQ(card["Category"], "Card");
  EXPECT_EQ(card["Trusted"], false);
  EXPECT_EQ(card["To"], ownAddress("LTC"));
  EXPECT_EQ(networkOf(card["From"]), "Litecoin");
  EXPECT_EQ(card["Time"], now - 86400);

  const Json& received = list[2];
  EXPECT_EQ(received["Coin"], "USDT");
  EXPECT_EQ(received["AssetType"], "token");
  EXPECT_EQ(received["AssetNetwork"], "Ethereum");
  EXPECT_EQ(received["Type"], "internal");
  EXPECT_EQ(received["userName"], "bobby");
  EXPECT_EQ(received["Amount"], 12.5);
  EXPECT_EQ(received["To"], ownAddress("USDT"));
  EXPECT_EQ(networkOf(received["From"]), "Ethereum");
  EXPECT_EQ(received["TrID"].get<std::string>().substr(0, 2), "0x");

  const Json& sent = list[3];
  EXPECT_EQ(sent["TrID"], "feedc0de");
  EXPECT_EQ(sent["Amount"], -0.25);
  EXPECT_EQ(sent["Fee"], 0.0001);
  EXPECT_EQ(sent["FullAmount"], 0.2501);
  EXPECT_EQ(sent["From"], ownAddress("BTC"));
  EXPECT_EQ(sent["To"], kOutsideBtc);
  EXPECT_EQ(sent["Time"], now - 3 * 86400);
  EXPECT_NE(sent["Explorer"].get<std::string>().find("/explorer/btc/tx/feedc0de"), std::string::npos);

  const Json& exchanged = list[4];
  EXPECT_EQ(exchanged["Type"], "external");
  EXPECT_EQ(exchanged["From"], kOutsideEth);
  EXPECT_EQ(exchanged["To"], ownAddress("ETH"));
  EXPECT_EQ(exchanged["Amount"], 0.001);

  // The per-currency listing and the session's recent rows hold each currency's own rows.
  const Json btc = ann->post(historyCommand("btc")).body["list"];
  ASSERT_EQ(btc.size(), 2u);
  EXPECT_EQ(btc[1]["TrID"], "feedc0de");
  ASSERT_EQ(ann->post(historyCommand("eth", "usdt")).body["list"].size(), 1u);
  EXPECT_EQ(currency(session(), "LTC")->at("transactions")[0]["Trusted"], false);
}

TEST_F(DevserverSeed, CreditMovesTheBalanceWithTheHistory) {
  const auto balance = [&](const char* coin) { return currency(session(), coin)->at("balance").get<double>(); };
  const double btc = balance("BTC");
  const double usdc = balance("USDC");
  server.seedTransactions(kAnn, Json::array({
                                    {{"coin", "BTC"}, {"category", "receive"}, {"amount", "0.5"}, {"credit", true}},
                                    {{"coin", "BTC"}, {"category", "receive"}, {"amount", "0.25"}, {"credit", true}},
                                    {{"coin", "BTC"}, {"category", "receive"}, {"amount", "2"}},
                                    {{"coin", "USDC"}, {"category", "send"}, {"amount", "7"}},
                                }));
  EXPECT_NEAR(balance("BTC"), btc + 0.75, 1e-9);
  EXPECT_EQ(balance("USDC"), usdc); // only credited receipts move money
  EXPECT_EQ(allTransactions().size(), 4u);
}

TEST_F(DevserverSeed, RefusedRequestsAddNothing) {
  const Json good = {{"coin", "BTC"}, {"category", "receive"}, {"amount", "1"}, {"credit", true}};
  const auto rows = [&](const Json& row) { return Json({{"email", kAnn}, {"transactions", Json::array({row})}}); };
  const auto with = [&](const char* key, const Json& value) {
    Json row = good;
    row[key] = value;
    return rows(row);
  };
  const auto generated = [&](const Json& extra) {
    Json body = {{"email", kAnn}, {"count", 10}, {"seed", 1}};
    body.update(extra);
    return body;
  };
  const struct {
    Json body;
    int status;
    const char* named; // the reason names what was wrong
  } cases[] = {
      {{{"email", "nobody@example.com"}, {"count", 1}, {"seed", 1}}, 404, "no such user"},
      {{{"count", 1}, {"seed", 1}}, 400, "email"},
      {{{"email", 7}, {"count", 1}, {"seed", 1}}, 400, "email"},
      {{{"email", kAnn}}, 400, "either"},
      {{{"email", kAnn}, {"transactions", Json::array({good})}, {"count", 1}}, 400, "either"},
      {{{"email", kAnn}, {"transactions", Json::array({good})}, {"seed", 1}}, 400, "seed"},
      {{{"email", kAnn}, {"transactions", good}}, 400, "transactions"},
      {{{"email", kAnn}, {"transactions", Json::array()}}, 400, "transactions"},
      {{{"email", kAnn}, {"count", 1}, {"seed", 1}, {"colour", "red"}}, 400, "colour"},
      {rows("send"), 400, "transactions[0]"},
      {with("amonut", "1"), 400, "amonut"},
      {with("coin", "DOGE"), 400, "DOGE"},
      {with("coin", 1), 400, "coin"},
      {with("amount", "-1"), 400, "amount"},
      {with("amount", -2), 400, "amount"},
      {with("amount", "0"), 400, "amount"},
      {with("amount", "ten"), 400, "amount"},
      {with("amount", "1e-3"), 400, "amount"},
      {with("amount", "0.000000001"), 400, "amount"},
      {with("amount", true), 400, "amount"},
      {with("amount", nullptr), 400, "amount"},
      {with("fee", "-0.1"), 400, "fee"},
      {with("time", -1), 400, "time"},
      {with("time", "yesterday"), 400, "time"},
      {with("time", 1.5), 400, "time"},
      {with("pending", "yes"), 400, "pending"},
      {with("type", "sideways"), 400, "type"},
      {with("userName", "bobby"), 400, "userName"}, // an outside row has no counterpart user
      {with("from", kOutsideEth), 400, "from"},     // not a Bitcoin address
      {with("trid", ""), 400, "trid"},
      {with("category", "send"), 400, "credit"},
      {with("credit", 1), 400, "credit"},
      // A good row followed by a bad one: neither goes in.
      {{{"email", kAnn}, {"transactions", Json::array({good, {{"coin", "XRP"}}})}}, 400, "transactions[1]"},
      // Credits past the largest amount held.
      {{{"email", kAnn},
        {"transactions", Json::array({{{"category", "receive"}, {"amount", "9000000000"}, {"credit", true}},
                                      {{"category", "receive"}, {"amount", "2000000000"}, {"credit", true}}})}},
       400,
       "largest amount"},
      {generated({{"count", 0}}), 400, "count"},
      {generated({{"count", 100001}}), 400, "count"},
      {generated({{"count", "10"}}), 400, "count"},
      {generated({{"seed", "x"}}), 400, "seed"},
      {generated({{"days", 0}}), 400, "days"},
      {generated({{"days", 3651}}), 400, "days"},
  };
  const double before = currency(session(), "BTC")->at("balance").get<double>();
  for (const auto& c : cases) {
    const Reply reply = server.controlRequest("seed-transactions", c.body);
    EXPECT_EQ(reply.status, c.status) << c.body.dump() << " → " << reply.body.dump();
    EXPECT_EQ(reply.body["status"], 0) << c.body.dump();
    EXPECT_NE(reply.body.value("msg", "").find(c.named), std::string::npos) << reply.body.dump();
  }
  EXPECT_TRUE(allTransactions().empty());
  EXPECT_EQ(currency(session(), "BTC")->at("balance").get<double>(), before);

  // Without the control token nothing is seeded either.
  const auto res = server.rawClient()->Post("/__control/seed-transactions", rows(good).dump(), "application/json");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 403);
  EXPECT_TRUE(allTransactions().empty());
}

TEST_F(DevserverSeed, GeneratedRowsRepeatBySeed) {
  Client bob = signUp(server, "bob@example.com");
  server.seedTransactions(kAnn, 200, 42, 30);
  server.seedTransactions("bob@example.com", 200, 42, 30);
  const std::int64_t now = unixNowHere();
  const Json annRows = allTransactions();
  const Json bobRows = bob.post({{"listRawTransactions", Json::object()}}).body["list"];
  ASSERT_EQ(annRows.size(), 200u);
  ASSERT_EQ(bobRows.size(), 200u);
  const Json annSession = session();
  const Json bobSession = bob.status().body["session"];
  // Times count back from the moment of seeding, so they differ by one shift at most.
  const std::int64_t shift = annRows[0]["Time"].get<std::int64_t>() - bobRows[0]["Time"].get<std::int64_t>();
  for (std::size_t i = 0; i < annRows.size(); ++i) {
    const Json& a = annRows[i];
    const Json& b = bobRows[i];
    for (const char* key : {"TrID", "Amount", "Fee", "FullAmount", "Category", "Type", "userName", "Coin", "Trusted"})
      EXPECT_EQ(a[key], b[key]) << i << " " << key;
    EXPECT_EQ(a["Time"].get<std::int64_t>() - b["Time"].get<std::int64_t>(), shift) << i;
    EXPECT_LE(a["Time"].get<std::int64_t>(), now);
    EXPECT_GE(a["Time"].get<std::int64_t>(), now - 30 * 86400 - 5);
    // The user's side is the user's own address; the other side is the same for both.
    const bool sent = a["Category"] == "send";
    const char* ownSide = sent ? "From" : "To";
    const char* otherSide = sent ? "To" : "From";
    EXPECT_EQ(a[ownSide], currency(annSession, a["Coin"].get<std::string>())->at("address")) << i;
    EXPECT_EQ(b[ownSide], currency(bobSession, b["Coin"].get<std::string>())->at("address")) << i;
    EXPECT_EQ(a[otherSide], b[otherSide]) << i;
  }
  server.seedTransactions(kAnn, 200, 43, 30);
  const Json both = allTransactions();
  std::set<std::string> seed42;
  for (const Json& row : annRows)
    seed42.insert(row["TrID"].get<std::string>());
  int fromSeed43 = 0;
  for (const Json& row : both)
    fromSeed43 += seed42.count(row["TrID"].get<std::string>()) == 0;
  EXPECT_EQ(fromSeed43, 200); // another seed, other rows
}

TEST_F(DevserverSeed, TenThousandRowsAreListedWhole) {
  const Json sessionBefore = session();
  server.seedTransactions(kAnn, 10000, 7);
  const std::int64_t now = unixNowHere();
  const Json list = allTransactions();
  ASSERT_EQ(list.size(), 10000u);

  std::set<std::string> coins, categories, types, trids, names;
  std::set<bool> trusted;
  std::int64_t newest = 0;
  std::int64_t oldest = now;
  std::int64_t previous = now + 1;
  for (const Json& row : list) {
    coins.insert(row["Coin"].get<std::string>());
    categories.insert(row["Category"].get<std::string>());
    types.insert(row["Type"].get<std::string>());
    trids.insert(row["TrID"].get<std::string>());
    trusted.insert(row["Trusted"].get<bool>());
    if (row["Type"] == "internal")
      names.insert(row["userName"].get<std::string>());
    else
      EXPECT_EQ(row["userName"], "");
    const std::int64_t time = row["Time"];
    EXPECT_LE(time, previous); // newest first
    previous = time;
    newest = std::max(newest, time);
    oldest = std::min(oldest, time);
    const double amount = row["Amount"];
    EXPECT_EQ(amount < 0, row["Category"] == "send");
    EXPECT_NEAR(row["FullAmount"].get<double>(), std::abs(amount) + row["Fee"].get<double>(), 1e-8);
    if (row["Type"] == "internal") {
      EXPECT_EQ(row["Trusted"], true);
      EXPECT_EQ(row["Fee"], 0);
    }
  }
  EXPECT_EQ(coins, (std::set<std::string>{"BTC", "ETH", "LTC", "USDT", "USDC"}));
  EXPECT_EQ(categories, (std::set<std::string>{"send", "receive", "exchange", "NFT", "Card"}));
  EXPECT_EQ(types, (std::set<std::string>{"internal", ""}));
  EXPECT_EQ(trusted, (std::set<bool>{true, false}));
  EXPECT_GT(names.size(), 5u);
  EXPECT_EQ(trids.size(), 10000u);
  EXPECT_GT(newest, now - 86400);
  EXPECT_LT(oldest, now - 390 * 86400);
  EXPECT_GE(oldest, now - 400 * 86400 - 5);

  // Each currency's own listing holds its share; the session still carries five of each,
  // and the balances did not move.
  std::size_t perCurrency = 0;
  const Json sessionAfter = session();
  for (const Json& c : sessionAfter["currencyList"]) {
    const std::string coin = c["coin"];
    const std::string chain = c["net"];
    const Json reply = ann->post(historyCommand(chain, c["type"] == "token" ? coin : "")).body;
    perCurrency += reply["list"].size();
    EXPECT_EQ(c["transactions"].size(), 5u);
    EXPECT_EQ(c["balance"], currency(sessionBefore, coin)->at("balance")) << coin;
  }
  EXPECT_EQ(perCurrency, 10000u);
}

} // namespace
