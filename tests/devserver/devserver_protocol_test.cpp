// The command endpoint's envelope and headers, bad and random input, the market and news
// data the screens read, the pictures it serves, fault injection and the certificate.

#include "devserver_client.h"

#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <random>

using namespace devtest;

namespace {

// Checks the command endpoint over HTTP, with a new server and a signed-up user for each test, so
// that faults, market steps and sessions never carry over. Bodies go out as raw text through
// postText, to try input the client would not build, or as JSON through the client's post. The
// tests then look at the HTTP status and the parsed reply, and several end with a status command
// to show that the session still works. Control requests change the server's state between
// commands; a raw client is used where headers, timeouts or reply bytes matter.
class DevserverProtocol : public ::testing::Test {
protected:
  // Sends the text unchanged but with a current project header and the session cookie, so a
  // refusal can only be blamed on the body.
  Reply postText(const std::string& text) {
    return client.send(text, {{"project", projectHeader()}, {"Cookie", "VLPCOOKIE=" + client.cookie.value_or("null")}});
  }

  // Must stay above client: members are built in the order they are declared, and signUp needs a
  // running server to talk to.
  Server server;
  Client client = signUp(server, "pat@example.com");
};

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct BadBody {
  const char* name;
  std::string body;
};

class DevserverBadBodies : public DevserverProtocol, public ::testing::WithParamInterface<BadBody> {};

TEST_P(DevserverBadBodies, AreAnsweredWith400AndAMessage) {
  const Reply reply = postText(GetParam().body);
  EXPECT_EQ(reply.status, 400) << reply.body.dump();
  EXPECT_EQ(reply.body["status"], 0);
  EXPECT_TRUE(reply.body["msg"].is_string());
  EXPECT_EQ(client.status().body["status"], 1); // the session and the server are fine
}

// Each case is meant to fail for one reason. In FieldIdMismatch the key and the id agree with each
// other, but the id should be the MD5 of "{type: privacy, name: twofa_auth, value: 1}", which has
// 32 hex digits and so can never be "abc".
INSTANTIATE_TEST_SUITE_P(
    Envelope, DevserverBadBodies,
    ::testing::Values(
        BadBody{"NotJson", "{\"status\": "}, BadBody{"Empty", ""}, BadBody{"Array", "[]"},
        BadBody{"TwoCommands", R"({"status": {}, "news": {}})"}, BadBody{"ArgumentNotObject", R"({"status": 1})"},
        BadBody{"UnknownCommand", R"({"format": {"responseFormat": "json"}})"},
        BadBody{"NumberForText", R"({"getCoin": {"coin": 5}})"}, BadBody{"MissingParameter", R"({"getCoin": {}})"},
        BadBody{"FieldsNotObject", R"({"staticLoginUser": {"fields": [], "responseFormat": "json"}})"},
        BadBody{
            "FieldIdMismatch",
            R"({"staticUpdateUser": {"fields": {"abc": {"id": "abc", "type": "privacy", "name": "twofa_auth", "value": "1"}}}})"},
        BadBody{"SendAmountNumber", R"({"sendCoins": {"coin": "btc", "amount": 1, "address": "x"}})"},
        BadBody{"BlockChainTwoChains", R"({"blockChain": {"btc": {"wallet": {"listTransactions": {}}}, "eth": {}}})"},
        BadBody{"BlockChainUnknownOperation", R"({"blockChain": {"btc": {"wallet": {"mine": {}}}}})"}),
    [](const auto& info) { return info.param.name; });

TEST_F(DevserverProtocol, OversizedBodyIsRefusedWithJson) {
  // The padding is 1100 * 1024 = 1,126,400 letters, a little over 1 MiB (1,048,576). The text is
  // well-formed JSON with one command, so its size is the only thing left to refuse.
  const std::string huge = R"({"news": {"pad": ")" + std::string(1100 * 1024, 'a') + "\"}}";
  const Reply reply = postText(huge);
  EXPECT_EQ(reply.status, 413);
  EXPECT_EQ(reply.body["status"], 0);
  EXPECT_EQ(client.status().body["status"], 1);
}

TEST_F(DevserverProtocol, ProjectHeaderMustMatchTheMinute) {
  // These requests carry no cookie, so the answer hangs on the project header alone: missing and
  // wrong values are both refused.
  const Json body = {{"listCoins", {{"responseFormat", "json"}}}};
  EXPECT_EQ(client.send(body.dump(), {}).status, 403);
  EXPECT_EQ(client.send(body.dump(), {{"project", "bm90IHRoZSByaWdodCBvbmU="}}).status, 403);
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // The previous minute is still accepted, which covers a minute that turns while a request is on
  // its way. At 12:30 the hour and minute add 42 to the sum, a minute earlier 41 and three minutes
  // earlier 39; 11:30 also gives 41.
  EXPECT_EQ(client.send(body.dump(), {{"project", projectHeader(now.addSecs(-60))}}).status, 200);
  // The salt is a sum of the date and time fields, so an hour back can equal a minute back;
  // three minutes back is always another value.
  EXPECT_EQ(client.send(body.dump(), {{"project", projectHeader(now.addSecs(-180))}}).status, 403);
}

TEST_F(DevserverProtocol, RandomBodiesNeverStopTheServer) {
  // The seed is fixed and this generator's output is set by the C++ standard, so every run sends
  // the same bodies and a failure can be repeated.
  std::mt19937 random(7);
  const std::string pieces[] = {"{",
                                "}",
                                "[",
                                "]",
                                ":",
                                ",",
                                "\"status\"",
                                "\"sendCoins\"",
                                "\"fields\"",
                                "\"amount\"",
                                "\"blockChain\"",
                                "\"wallet\"",
                                "null",
                                "1e309",
                                "-0",
                                "\"\\u0000\"",
                                "true",
                                "\"x\""};
  for (int i = 0; i < 300; ++i) {
    std::string body;
    // Gives 0 to 23 pieces; with 0 the body is empty, or just the sendCoins wrapper with no value
    // in it.
    const int length = static_cast<int>(random() % 24);
    for (int j = 0; j < length; ++j)
      body += pieces[random() % std::size(pieces)];
    // Wraps 100 of the 300 bodies as the argument of a real command, so that pieces which happen
    // to form valid JSON get past the envelope to the command's own checks.
    if (i % 3 == 0)
      body = R"({"sendCoins": )" + body + "}";
    const Reply reply = postText(body);
    // Status 0 is what send leaves when no reply came at all, so this is the check that the server
    // is still up. The body is printed because the loop stops at the first failure.
    ASSERT_NE(reply.status, 0) << "no answer to " << body;
    ASSERT_NE(reply.status, 500) << body;
    // A reply that is not JSON parses to a discarded value, which is not an object either, so this
    // also proves that the reply could be read.
    ASSERT_TRUE(reply.body.is_object()) << body;
    // A rate reply is known by "usd" and a news reply by "data"; other replies are expected to
    // have "status".
    EXPECT_TRUE(reply.body.contains("status") || reply.body.contains("usd") || reply.body.contains("data")) << body;
  }
  EXPECT_EQ(client.status().body["status"], 1);
}

TEST_F(DevserverProtocol, MarketListCarriesEveryKeyTheClientRequires) {
  const Json reply = client.post({{"listCoins", {{"responseFormat", "json"}}}}).body;
  EXPECT_EQ(reply["status"], 1);
  ASSERT_GE(reply["list"].size(), 100u);
  // These may come as whole numbers or fractions, since is_number takes both. The keys checked
  // with is_number_integer below are stricter: there 5.0 would fail.
  const char* numbers[] = {"current_price",
                           "price_change_percentage_24h",
                           "price_change_24h",
                           "atl_change_percentage",
                           "market_cap_change_24h",
                           "ath",
                           "high_24h",
                           "atl",
                           "market_cap_change_percentage_24h",
                           "ath_change_percentage",
                           "circulating_supply",
                           "price_change_percentage_24h_in_currency",
                           "low_24h"};
  // The fraction of a second is optional, but the time must end in Z; a numeric offset such as
  // +00:00 does not match.
  const QRegularExpression iso(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d+)?Z$)");
  for (const Json& row : reply["list"]) {
    for (const char* key : {"id", "symbol", "name", "image", "atl_date", "ath_date", "last_updated"})
      ASSERT_TRUE(row[key].is_string()) << key;
    for (const char* key : numbers)
      ASSERT_TRUE(row[key].is_number()) << key << " of " << row["id"];
    for (const char* key : {"market_cap", "total_volume", "market_cap_rank"})
      ASSERT_TRUE(row[key].is_number_integer()) << key;
    // Null is allowed here, unlike for the other whole numbers, so a reader of the list has to
    // cope with a coin that has no such value.
    ASSERT_TRUE(row["fully_diluted_valuation"].is_number_integer() || row["fully_diluted_valuation"].is_null());
    // The one coin listed less than a week ago has a shorter series.
    ASSERT_EQ(row["sparkline_in_7d"]["price"].size(), row["id"] == "freshcoin" ? 20u : 168u) << row["id"];
    // The series ends at the price shown beside it, so a chart and its label agree. A full week is
    // 7 * 24 = 168 hourly points.
    EXPECT_EQ(row["sparkline_in_7d"]["price"].back(), row["current_price"]);
    EXPECT_TRUE(iso.match(QString::fromStdString(row["ath_date"])).hasMatch());
  }
  const Json again = client.post({{"listCoins", {{"responseFormat", "json"}}}}).body;
  EXPECT_EQ(again["list"][5]["sparkline_in_7d"], reply["list"][5]["sparkline_in_7d"]); // fixed seed
}

TEST_F(DevserverProtocol, CoinDetailsAndRates) {
  const Json details = client.post({{"getCoin", {{"coin", "ethereum"}, {"responseFormat", "json"}}}}).body;
  ASSERT_EQ(details["status"], 1);
  // A reference into details, not a copy, so details has to outlive it.
  const Json& coin = details["list"];
  for (const char* key : {"name", "description", "symbol", "ath_date", "atl_date", "last_updated"})
    EXPECT_TRUE(coin[key].is_string()) << key;
  for (const char* key : {"thumb", "small", "large"})
    EXPECT_TRUE(coin["image"][key].is_string()) << key;
  // The valuation must be a whole number for this coin; the market list above also lets it be
  // null.
  for (const char* key : {"market_cap", "total_volume", "market_cap_rank", "fully_diluted_valuation"})
    EXPECT_TRUE(coin[key].is_number_integer()) << key;
  for (const char* key : {"current_price",
                          "price_change_percentage_24h",
                          "circulating_supply",
                          "ath",
                          "ath_change_percentage",
                          "atl",
                          "atl_change_percentage",
                          "market_cap_fdv_ratio",
                          "high_24h",
                          "low_24h",
                          "price_change_24h",
                          "price_change_percentage_7d",
                          "price_change_percentage_14d",
                          "price_change_percentage_30d",
                          "price_change_percentage_60d",
                          "market_cap_change_percentage_24h",
                          "price_change_24h_in_currency",
                          "price_change_percentage_1h_in_currency",
                          "price_change_percentage_24h_in_currency",
                          "price_change_percentage_7d_in_currency",
                          "price_change_percentage_14d_in_currency",
                          "price_change_percentage_30d_in_currency",
                          "price_change_percentage_60d_in_currency",
                          "market_cap_change_24h_in_currency",
                          "market_cap_change_percentage_24h_in_currency",
                          "market_cap_change_24h",
                          "total_supply",
                          "max_supply"})
    EXPECT_TRUE(coin[key].is_number()) << key;
  EXPECT_EQ(coin["sparkline_7d"]["price"].size(), 168u);
  // An unknown coin is reported by status 0 in the body.
  EXPECT_EQ(client.post({{"getCoin", {{"coin", "nosuchcoin"}}}}).body["status"], 0);

  // The rate command takes a market id or, for coins, the currency's name.
  const double byName = client.post({{"exchangeRate", {{"coin", "Ethereum"}}}}).body["usd"];
  // The comparison is exact, so both commands must read one stored price and that price must not
  // move between the two requests.
  EXPECT_EQ(byName, coin["current_price"].get<double>());
  EXPECT_EQ(client.post({{"exchangeRate", {{"coin", "tether"}}}}).body["usd"], 1.0);
}

TEST_F(DevserverProtocol, TheOddCoinsCoverTheClientsCases) {
  // Returns the details by value, since the reply they come from is gone when the lambda ends.
  const auto coin = [&](const char* id) {
    return client.post({{"getCoin", {{"coin", id}, {"responseFormat", "json"}}}}).body["list"];
  };
  EXPECT_EQ(coin("quietcoin")["description"], "");
  // A description may hold HTML with links and pictures, so whatever shows it has to deal with
  // tags, and with the empty text of quietcoin above.
  const std::string links = coin("webcoin")["description"];
  EXPECT_NE(links.find("<a href="), std::string::npos);
  EXPECT_NE(links.find("<img "), std::string::npos);
  const Json fresh = coin("freshcoin");
  EXPECT_EQ(fresh["sparkline_7d"]["price"].size(), 20u);
  EXPECT_EQ(fresh["sparkline_7d"]["price"].back(), fresh["current_price"]);
  // A price under a cent would show as 0.00 with two decimals.
  EXPECT_LT(coin("dustcoin")["current_price"].get<double>(), 0.01);
  const Json flat = coin("tether")["sparkline_7d"]["price"];
  EXPECT_TRUE(std::all_of(flat.begin(), flat.end(), [&](const Json& p) { return p == flat.front(); }));
}

TEST_F(DevserverProtocol, AMarketStepMovesThePricesTheListAndTheDetailsShow) {
  // Returns a copy of the row with this id. The result of the search is dereferenced unchecked, so
  // the id must be in the list.
  const auto row = [&](const Json& list, const char* id) {
    return *std::find_if(list.begin(), list.end(), [&](const Json& r) { return r["id"] == id; });
  };
  const Json before = client.post({{"listCoins", Json::object()}}).body["list"];
  server.control("market-step", {{"hours", 3}});
  const Json after = client.post({{"listCoins", Json::object()}}).body["list"];
  const Json btcBefore = row(before, "bitcoin");
  const Json btcAfter = row(after, "bitcoin");
  EXPECT_NE(btcAfter["current_price"], btcBefore["current_price"]);
  // The series moved on by three hours and kept its week.
  const Json& series = btcAfter["sparkline_in_7d"]["price"];
  ASSERT_EQ(series.size(), 168u);
  // Three hourly points fall off the front and three join the end, so the old point 3 is the new
  // point 0 and the length stays 168. The young coin has room left and drops nothing: 20 + 3 = 23.
  EXPECT_EQ(series[0], btcBefore["sparkline_in_7d"]["price"][3]);
  EXPECT_EQ(series.back(), btcAfter["current_price"]);
  // A young coin's series grows; a stable coin stays put.
  EXPECT_EQ(row(after, "freshcoin")["sparkline_in_7d"]["price"].size(), 23u);
  EXPECT_EQ(row(after, "tether")["current_price"], 1.0);
  // The details and the rates read the same prices.
  const Json details = client.post({{"getCoin", {{"coin", "bitcoin"}}}}).body["list"];
  EXPECT_EQ(details["current_price"], btcAfter["current_price"]);
  // List, details and rate are asked for after the same step and must agree exactly; a price
  // cached by one of the commands would show here.
  EXPECT_EQ(client.post({{"exchangeRate", {{"coin", "bitcoin"}}}}).body["usd"], btcAfter["current_price"]);
}

TEST_F(DevserverProtocol, NewsDatesUseTheNumericZoneForm) {
  const Json reply = client.post({{"news", {{"crypto", Json::object()}, {"responseFormat", "json"}}}}).body;
  ASSERT_EQ(reply["data"].size(), 12u);
  EXPECT_EQ(reply["total_pages"], 1);
  // The zone must be a sign and four digits, such as +0000; a zone name such as GMT does not
  // match.
  const QRegularExpression form(
      R"(^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), \d\d [A-Z][a-z]{2} \d{4} \d\d:\d\d:\d\d [+-]\d{4}$)");
  for (const Json& article : reply["data"]) {
    const QString date = QString::fromStdString(article["date"]);
    EXPECT_TRUE(form.match(date).hasMatch()) << date.toStdString();
    // The pattern only checks the shape, so 31 Feb would pass it; parsing with Qt also checks that
    // the day exists.
    EXPECT_TRUE(QDateTime::fromString(date, Qt::RFC2822Date).isValid()) << date.toStdString();
    for (const char* key : {"news_url", "title", "source_name", "sentiment"})
      EXPECT_TRUE(article[key].is_string()) << key;
    EXPECT_TRUE(article["topics"].is_array());
  }
}

TEST_F(DevserverProtocol, ServesItsOwnPictures) {
  const Json rows = client.post({{"listCoins", Json::object()}}).body["list"];
  const std::string image = rows[0]["image"];
  // The picture's address starts with the server's own base URL. Cutting off that many characters
  // leaves the path, which is what a client already bound to the server needs.
  const std::string path = image.substr(server->baseUrl().size());
  auto http = server.rawClient();
  // Sent without a project header or a cookie: pictures need neither.
  const auto res = http->Get(path.c_str());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "image/png");
  // The eight bytes that open every PNG file, so the body is compared as well as the declared
  // type.
  EXPECT_EQ(res->body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(http->Get("/images/coins/nosuchcoin-large.png")->status, 404);
}

// Replies go out as they are, even to a client that accepts Brotli as Qt does: squeezing a
// long history at Brotli's slowest quality cost seconds per command.
TEST_F(DevserverProtocol, RepliesAreNotCompressed) {
  auto http = server.rawClient();
  // The encodings are offered outright, because a server that compresses does so only for a client
  // that accepts it.
  const httplib::Headers headers = {{"project", projectHeader()}, {"Accept-Encoding", "gzip, deflate, br"}};
  const auto res = http->Post("/", headers, R"({"listCoins":{}})", "application/json");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  // A header that is absent reads as an empty string, so this means no encoding was applied.
  EXPECT_EQ(res->get_header_value("Content-Encoding"), "");
  EXPECT_EQ(res->get_header_value("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(Json::parse(res->body)["list"].size(), 104u); // the whole list, odd coins included
}

TEST_F(DevserverProtocol, FaultInjectionCansRepliesAndThenStops) {
  // Each command uses up one canned reply, while control requests use none: the count goes 2, 1, 0
  // although the faults are read in between.
  server.control("fail-next", {{"count", 2}, {"status", 502}, {"body", R"({"status":0,"msg":"upstream"})"}});
  EXPECT_EQ(client.status().status, 502);
  EXPECT_EQ(server.control("faults")["failuresLeft"], 1);
  const Reply second = client.status();
  EXPECT_EQ(second.status, 502);
  EXPECT_EQ(second.body["msg"], "upstream");
  EXPECT_EQ(client.status().status, 200);
  EXPECT_EQ(server.control("faults")["failuresLeft"], 0);

  server.control("delay", {{"count", 1}, {"ms", 50}});
  EXPECT_EQ(server.control("faults")["delaysLeft"], 1);
  EXPECT_EQ(client.status().body["status"], 1); // a delayed reply still arrives whole
  EXPECT_EQ(server.control("faults")["delaysLeft"], 0);

  // A raw client does not add the X-Control-Token header that the server helper sends, so the
  // control is refused.
  auto http = server.rawClient();
  EXPECT_EQ(http->Post("/__control/fail-next", "{}", "application/json")->status, 403); // no token
}

TEST_F(DevserverProtocol, ACutLeavesCommandsUnansweredUntilItIsCleared) {
  // The cut lasts a minute, far longer than the one-second read timeout below, so it cannot run
  // out by itself during the test.
  server.control("cut", {{"ms", 60000}});
  auto held = server.rawClient();
  // Replaces the 30 seconds set by rawClient, which the test would otherwise sit through.
  held->set_read_timeout(1, 0);
  const httplib::Headers headers = {{"project", projectHeader()}, {"Cookie", "VLPCOOKIE=" + *client.cookie}};
  // A result without a reply converts to false: the request timed out and no HTTP status exists.
  EXPECT_FALSE(held->Post("/", headers, R"({"status": {"responseFormat": "json"}})", "application/json"));
  EXPECT_EQ(server.controlRequest("clear-faults").status, 200); // the controls are never cut
  EXPECT_EQ(client.status().body["status"], 1);
}

TEST_F(DevserverProtocol, CertificateIsKeptWithAPrivateKey) {
  const std::filesystem::path data = server.dataDir();
  EXPECT_TRUE(std::filesystem::exists(data / "cert.pem"));
  const auto perms = std::filesystem::status(data / "key.pem").permissions();
  // Only the group and other bits are compared, so the owner's rights may be anything but nobody
  // else may read, write or run the key file.
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
}

} // namespace
