// Transfers between users and to outside addresses, fee quotes, histories, address checks
// and username look-ups; many sends at once never overdraw an account.

#include "devserver_client.h"

#include <atomic>
#include <thread>

using namespace devtest;

namespace {

Json quoteCommand(const std::string& chain, const std::string& address, const std::string& amount,
                  const std::string& token = "") {
  Json cost = {{"address", address}, {"amount", amount}};
  if (!token.empty())
    cost = {{"token", token}, {"address", address}, {"amount", amount}};
  return {{"blockChain", {{chain, {{"wallet", {{"estimateTransactionCost", cost}}}}}, {"responseFormat", "json"}}}};
}

Json sendCommand(const std::string& chain, const std::string& address, const std::string& amount,
                 const std::string& token = "") {
  if (token.empty())
    return {{"sendCoins", {{"coin", chain}, {"amount", amount}, {"address", address}}}};
  return {{"sendCoins",
           {{"coin", chain}, {"token", token}, {"address", address}, {"amount", amount}, {"responseFormat", "json"}}}};
}

double balance(Client& client, const std::string& coin) {
  return currency(client.status().body["session"], coin)->at("balance").get<double>();
}

class DevserverWallet : public ::testing::Test {
protected:
  void SetUp() override {
    ann = std::make_unique<Client>(signUp(server, "ann@example.com"));
    bob = std::make_unique<Client>(signUp(server, "bob@example.com"));
    ASSERT_EQ(ann->setting("username", "user_name", "annie").body["status"], 1);
    ASSERT_EQ(bob->setting("username", "user_name", "bobby").body["status"], 1);
  }

  std::string addressOf(Client& client, const std::string& coin) {
    return currency(client.status().body["session"], coin)->at("address");
  }

  // An address of the right form that belongs to nobody here.
  static constexpr const char* kOutsideBtc = "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq";
  static constexpr const char* kOutsideEth = "0x52908400098527886E0F7030069857D2E4169EE7";

  Server server;
  std::unique_ptr<Client> ann;
  std::unique_ptr<Client> bob;
};

TEST_F(DevserverWallet, InternalSendShowsInBothHistories) {
  const double annBefore = balance(*ann, "BTC");
  const double bobBefore = balance(*bob, "BTC");
  const std::string bobAddress = addressOf(*bob, "BTC");

  const Reply quote = ann->post(quoteCommand("btc", bobAddress, "0.001"));
  EXPECT_EQ(quote.body["status"], 1);
  EXPECT_EQ(quote.body["cost"], 0);

  const Reply sent = ann->post(sendCommand("btc", bobAddress, "0.001"));
  ASSERT_EQ(sent.body["status"], 1) << sent.body.dump();
  const std::string hash = sent.body["hash"];
  EXPECT_NE(sent.body["explorer"].get<std::string>().find(hash), std::string::npos);

  EXPECT_NEAR(balance(*ann, "BTC"), annBefore - 0.001, 1e-9);
  EXPECT_NEAR(balance(*bob, "BTC"), bobBefore + 0.001, 1e-9);

  const Json annList = ann->post(historyCommand("btc")).body;
  ASSERT_EQ(annList["list"].size(), 1u);
  const Json& out = annList["list"][0];
  EXPECT_EQ(out["TrID"], hash);
  EXPECT_EQ(out["Category"], "send");
  EXPECT_EQ(out["Type"], "internal");
  EXPECT_EQ(out["userName"], "bobby");
  EXPECT_EQ(out["To"], bobAddress);
  EXPECT_EQ(out["Trusted"], true);
  EXPECT_EQ(out["Fee"], 0);
  EXPECT_EQ(out["AssetType"], "coin");

  const Json bobAll = bob->post({{"listRawTransactions", {{"responseFormat", "json"}}}}).body;
  ASSERT_EQ(bobAll["list"].size(), 1u);
  EXPECT_EQ(bobAll["list"][0]["Category"], "receive");
  EXPECT_EQ(bobAll["list"][0]["userName"], "annie");
  EXPECT_EQ(bobAll["list"][0]["Amount"], 0.001);
  EXPECT_EQ(bob->status().body["session"]["currencyList"][0]["transactions"].size(), 1u);
}

TEST_F(DevserverWallet, ExternalSendChargesTheNetworkFee) {
  const double before = balance(*ann, "BTC");
  const Reply quote = ann->post(quoteCommand("btc", kOutsideBtc, "0.01"));
  ASSERT_EQ(quote.body["status"], 1) << quote.body.dump();
  const double fee = quote.body["cost"];
  EXPECT_GT(fee, 0);
  EXPECT_EQ(quote.body["unit"], "BTC");
  EXPECT_GT(quote.body["dollarExchangeRate"].get<double>(), 0);

  ASSERT_EQ(ann->post(sendCommand("btc", kOutsideBtc, "0.01")).body["status"], 1);
  EXPECT_NEAR(balance(*ann, "BTC"), before - 0.01 - fee, 1e-9);
  const Json entry = ann->post(historyCommand("btc")).body["list"][0];
  EXPECT_EQ(entry["Type"], "external");
  EXPECT_EQ(entry["Fee"], fee);
  EXPECT_NEAR(entry["FullAmount"].get<double>(), 0.01 + fee, 1e-9);
  EXPECT_EQ(entry["Trusted"], false); // pending until its first confirmation
}

TEST_F(DevserverWallet, TokenSendPaysItsFeeInTheToken) {
  const double before = balance(*ann, "USDT");
  const Reply quote = ann->post(quoteCommand("eth", kOutsideEth, "25", "usdt"));
  ASSERT_EQ(quote.body["status"], 1) << quote.body.dump();
  EXPECT_EQ(quote.body["unit"], "ETH");
  const double feeInToken = quote.body["costInToken"];
  EXPECT_NEAR(feeInToken,
              quote.body["cost"].get<double>() * quote.body["dollarExchangeRate"].get<double>() /
                  quote.body["dollarExchangeRateToken"].get<double>(),
              1e-6);
  ASSERT_EQ(ann->post(sendCommand("eth", kOutsideEth, "25", "USDT")).body["status"], 1);
  EXPECT_NEAR(balance(*ann, "USDT"), before - 25 - feeInToken, 1e-7);
  const Json entry = ann->post(historyCommand("eth", "USDT")).body["list"][0];
  EXPECT_EQ(entry["AssetType"], "token");
  EXPECT_EQ(entry["AssetNetwork"], "Ethereum");
  EXPECT_TRUE(ann->post(historyCommand("eth")).body["list"].empty()); // ETH itself did not move
}

TEST_F(DevserverWallet, RefusedSendsChangeNothing) {
  const std::string bobBtc = addressOf(*bob, "BTC");
  const std::string bobEth = addressOf(*bob, "ETH");
  const std::string annBtc = addressOf(*ann, "BTC");
  const double before = balance(*ann, "BTC");
  const struct {
    Json command;
    const char* why;
  } cases[] = {
      {sendCommand("btc", bobBtc, "1000"), "more than the balance"},
      {sendCommand("btc", kOutsideBtc, "0.00001"), "below the outside minimum"},
      {sendCommand("btc", annBtc, "0.001"), "to one's own address"},
      {sendCommand("btc", bobEth, "0.001"), "to another network's address"},
      {sendCommand("btc", "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdX", "0.001"), "a bad checksum"},
      {sendCommand("btc", bobBtc, "-1"), "a negative amount"},
      {sendCommand("btc", bobBtc, "0"), "nothing"},
      {sendCommand("btc", bobBtc, "0.000000001"), "more than eight decimals"},
      {sendCommand("btc", bobBtc, "1e-3"), "an exponent"},
  };
  for (const auto& c : cases) {
    const Reply reply = ann->post(c.command);
    EXPECT_EQ(reply.status, 200) << c.why;
    EXPECT_EQ(reply.body["status"], 0) << c.why;
    EXPECT_FALSE(reply.body["msg"].get<std::string>().empty()) << c.why;
  }
  EXPECT_EQ(ann->post(sendCommand("doge", bobBtc, "1")).status, 400);
  EXPECT_EQ(balance(*ann, "BTC"), before);
  EXPECT_TRUE(ann->post({{"listRawTransactions", Json::object()}}).body["list"].empty());
}

TEST_F(DevserverWallet, AddressChecksNameTheNetwork) {
  const struct {
    const char* address;
    int status;
    const char* network;
  } cases[] = {
      {"bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", 1, "Bitcoin"},
      {"1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2", 1, "Bitcoin"},
      {"3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy", 1, "Bitcoin"},
      {"0x52908400098527886E0F7030069857D2E4169EE7", 1, "Ethereum"},
      {"ltc1qg42tkwuuxefutzxezdkdel39gfstuap288mfea", 1, "Litecoin"},
      {"1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN3", 0, ""},
      {"0x5290840009852788", 0, ""},
      {"", 0, ""},
  };
  for (const auto& c : cases) {
    const Json reply = ann->post({{"validateAddress", {{"address", c.address}, {"responseFormat", "json"}}}}).body;
    EXPECT_EQ(reply["status"], c.status) << c.address;
    if (c.status) {
      EXPECT_EQ(reply["details"]["network"], c.network) << c.address;
    }
  }
  // Every deposit address the server hands out passes its own network's check.
  const Json status = ann->status().body; // held: a reference into a temporary reply would dangle
  for (const Json& c : status["session"]["currencyList"]) {
    const Json reply = ann->post({{"validateAddress", {{"address", c["address"]}}}}).body;
    EXPECT_EQ(reply["details"]["network"], c["type"] == "token" ? c["network"] : c["name"]);
  }
}

TEST_F(DevserverWallet, UsernameLeadsToCentralizedAddresses) {
  const Json found = ann->post({{"getUserName", {{"username", "BOBBY"}, {"responseFormat", "json"}}}}).body;
  ASSERT_EQ(found["status"], 1);
  ASSERT_EQ(found["list"].size(), 3u);
  for (const Json& entry : found["list"]) {
    EXPECT_EQ(entry["scope"], "centralized");
    if (entry["blockchain"] == "eth") {
      EXPECT_EQ(entry["address"], addressOf(*bob, "USDC"));
      EXPECT_EQ(entry["blockChainRel"], "ethereum");
    }
  }
  const Json missing = ann->post({{"getUserName", {{"username", "nobody"}}}}).body;
  EXPECT_EQ(missing["status"], 0);
  EXPECT_TRUE(missing["list"].empty());
}

TEST_F(DevserverWallet, ParallelSendsNeverOverdraw) {
  const std::string bobAddress = addressOf(*bob, "ETH");
  const double start = balance(*ann, "ETH");
  const double each = start / 10.0; // at most 9 of the 40 attempts can fit
  char amountText[32];
  std::snprintf(amountText, sizeof amountText, "%.8f", each);
  std::atomic<int> accepted = 0;
  std::vector<std::thread> senders;
  for (int t = 0; t < 8; ++t) {
    senders.emplace_back([&] {
      Client client(server);
      client.cookie = ann->cookie;
      for (int i = 0; i < 5; ++i)
        if (client.post(sendCommand("eth", bobAddress, amountText)).body.value("status", 0) == 1)
          ++accepted;
    });
  }
  for (std::thread& t : senders)
    t.join();
  EXPECT_GE(accepted.load(), 9);
  EXPECT_LE(accepted.load(), 10);
  const double left = balance(*ann, "ETH");
  EXPECT_GE(left, 0);
  EXPECT_NEAR(left, start - accepted * std::stod(amountText), 1e-8);
  EXPECT_EQ(ann->post(historyCommand("eth")).body["list"].size(), static_cast<std::size_t>(accepted.load()));
  EXPECT_EQ(bob->post(historyCommand("eth")).body["list"].size(), static_cast<std::size_t>(accepted.load()));
}

} // namespace
