/*
 * Feeds small JSON texts to the fromJson readers of the reply records and checks the values,
 * defaults and failures that come out. Two helpers turn a text or a Json value into a record,
 * while builders such as transaction(), marketRow() and coinDetails() supply a complete row, so
 * that a case can drop, change or add a member and tie the result to it. A missing required member
 * or a wrong type has to end in ReadError. Several records are also written back with toJson and
 * compared as dumped text, where member order and number form count. The transaction tests further
 * compare addresses to see which rows share one kind object.
 */
#include "data/api/models/coin_details_response.h"
#include "data/api/models/currency_rate_response.h"
#include "data/api/models/delete_account_response.h"
#include "data/api/models/market_response.h"
#include "data/api/models/news_response.h"
#include "data/api/models/registration_response_model.h"
#include "data/api/models/reset_password_response_model.h"
#include "data/api/models/send_models.h"
#include "data/api/models/transaction_responses.h"
#include "data/api/models/username_addresses_response.h"
#include "data/api/models/username_availability_response.h"
#include "data/api/models/validate_address_response.h"
#include "data/models/shared_texts.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// The parsed document is a temporary that lasts until the return expression ends, so the record
// has to stand on its own afterwards. Pass well-formed JSON, since the cases are about what
// fromJson makes of it.
template <class R> R read(const std::string& text) {
  return R::fromJson(JsonDocument::parse(text).value().root());
}
// Takes a Json value that a test has already edited, for instance with a member erased, where
// splicing text would be awkward.
template <class R> R readJson(const Json& json) {
  return R::fromJson(JsonDocument::of(json).root());
}

// Every member that a transaction requires, so that cases change one thing at a time.
const std::string transactionCore = R"("To":"addr","Time":1700000000,"Fee":0.0001,"Currency":"BTC","Coin":"BTC",
  "CoinName":"Bitcoin")";
// The extra text is one or more bare members, without braces or a leading comma: "Amount":5 is
// added after CoinName with a comma, and an empty text adds nothing, not even the comma. A key
// that the core already has then stands twice in the result.
std::string transaction(const std::string& extra = {}) {
  return "{" + transactionCore + (extra.empty() ? "" : "," + extra) + "}";
}

// Reads the required members alone, so what is not in the core shows its default. Category and
// asset type fall back to real words, the other texts to empty ones, and the trusted flag stays
// without a value, which is not the same as false.
TEST(TransactionsModelReader, Defaults) {
  const auto t = read<TransactionsModel>(transaction());
  EXPECT_EQ(t.category(), "send");
  EXPECT_EQ(t.assetType(), "coin");
  EXPECT_FALSE(t.trusted.has_value());
  EXPECT_EQ(t.trId(), "");
  EXPECT_EQ(t.from(), "");
  EXPECT_EQ(t.userName(), "");
  EXPECT_EQ(t.to(), "addr");
  EXPECT_EQ(t.amount, 0);
  EXPECT_EQ(t.fullAmount, 0);
  EXPECT_EQ(t.time, 1700000000);
  EXPECT_DOUBLE_EQ(t.fee, 0.0001);
}

struct TrustedCase {
  // A whole member, key and value, spliced into the transaction as it stands.
  const char* member;
  // Compared only when fails is false; there std::nullopt means that the read succeeds and leaves
  // the flag unset. In the failing cases it merely fills the place.
  std::optional<bool> expected;
  bool fails;
};

class TransactionTrusted : public ::testing::TestWithParam<TrustedCase> {};

TEST_P(TransactionTrusted, ReadsFlagOrFails) {
  const std::string text = transaction(GetParam().member);
  if (GetParam().fails) {
    EXPECT_THROW(read<TransactionsModel>(text), ReadError);
  } else {
    EXPECT_EQ(read<TransactionsModel>(text).trusted, GetParam().expected);
  }
}

// An empty text counts as false and null as no flag at all, but nothing else is converted: the
// text "true" and the number 1 both make the transaction unreadable.
INSTANTIATE_TEST_SUITE_P(Forms, TransactionTrusted,
                         ::testing::Values(TrustedCase{R"("Trusted":true)", true, false},
                                           TrustedCase{R"("Trusted":false)", false, false},
                                           TrustedCase{R"("Trusted":"")", false, false},
                                           TrustedCase{R"("Trusted":null)", std::nullopt, false},
                                           TrustedCase{R"("Trusted":"true")", std::nullopt, true},
                                           TrustedCase{R"("Trusted":1)", std::nullopt, true}));

TEST(TransactionsModelReader, RequiredAndTypedMembers) {
  for (const char* key : {"To", "Time", "Fee", "Currency", "Coin", "CoinName"}) {
    // Parsed afresh in each round, so exactly one required member is missing at a time.
    Json json = Json::parse(transaction());
    json.erase(key);
    SCOPED_TRACE(key);
    EXPECT_THROW(readJson<TransactionsModel>(json), ReadError);
  }
  // The text now holds Time twice, 1700000000 from the core and then 1.0, and the second must make
  // the read fail: a whole number written with a fraction is not accepted as a time.
  EXPECT_THROW(read<TransactionsModel>(transaction(R"("Time":1.0)")), ReadError);
  EXPECT_THROW(read<TransactionsModel>(transaction(R"("Amount":"5")")), ReadError);
  EXPECT_THROW(read<TransactionsModel>(transaction(R"("ExchangeRate":"5")")), ReadError);
  // A negative amount is kept with its sign, and a null category does not stop the read.
  EXPECT_EQ(read<TransactionsModel>(transaction(R"("Amount":-5,"Category":null)")).amount, -5);
}

TEST(TransactionsModelEquality, OnlyTimeAndSenderCount) {
  // The two differ in amount and id but agree in time and sender, which is enough for them to be
  // equal. Code that compares transactions therefore can't use == to notice a changed amount.
  auto a = read<TransactionsModel>(transaction(R"("From":"x","Amount":1,"TrID":"t1")"));
  auto b = read<TransactionsModel>(transaction(R"("From":"x","Amount":2,"TrID":"t2")"));
  EXPECT_EQ(a, b);
  // One second apart is already a different transaction, even with the same sender.
  b.time += 1;
  EXPECT_FALSE(a == b);
  EXPECT_FALSE(a == read<TransactionsModel>(transaction(R"("From":"y","Amount":1,"TrID":"t1")")));
}

// A history's explorer pages are the network's link and the id: every row gives its own page
// back, and the rows of a reply hold the link once.
TEST(TransactionsModelReader, ExplorerPagesKeepTheirIdAndShareTheirLink) {
  const std::vector<std::pair<std::string, std::string>> pages{
      {"ab12", "https://x.example/tx/ab12"},
      {"cd34", "https://x.example/tx/cd34"},
      {"ef56", "https://x.example/search?q=ef56&kind=tx"}, // the id inside: held whole
      {"", "https://x.example/tx/"},                       // no id
      {"gh78", "gh78"},                                    // the id alone is no link to share
      {"ij90", ""},
  };
  // Ids and pages are pasted into the JSON unescaped, so they must not contain quotes or
  // backslashes.
  std::string list;
  for (const auto& [id, page] : pages)
    list += (list.empty() ? "" : ",") + transaction(R"("TrID":")" + id + R"(","Explorer":")" + page + R"(")");
  // Declared before the list is read and alive to the end of the test, so the rows whose addresses
  // are compared below are read while it exists.
  const SharedTexts sharing;
  const QList<TransactionsModel> listed = read<TransactionResponseModel>(R"({"status":1,"list":[)" + list + "]}").list;
  // An ASSERT, because the loop below indexes the list by the positions in pages and must not run
  // past its end.
  ASSERT_EQ(listed.size(), qsizetype(pages.size()));
  for (std::size_t i = 0; i < pages.size(); ++i)
    EXPECT_EQ(listed[qsizetype(i)].explorer(), QString::fromStdString(pages[i].second)) << i;
  // Compares addresses, not contents: the first two rows must refer to one and the same object.
  EXPECT_EQ(&listed[0].kind(), &listed[1].kind());
  // An id without an Explorer member gives no page, while an Explorer of the wrong type is an
  // error.
  EXPECT_EQ(read<TransactionsModel>(transaction(R"("TrID":"ab")")).explorer(), "");
  EXPECT_THROW(read<TransactionsModel>(transaction(R"("TrID":"ab","Explorer":5)")), ReadError);
}

// The rows of a reply share what repeats between them, yet every row gives back its own texts:
// another currency, network, category or kind is another shared part, and texts beyond ASCII
// (a username in Arabic, an id with an accent or a character outside the basic plane) come
// back as they were sent.
TEST(TransactionsModelReader, RowsKeepTheirOwnTextsWhatTheyShareAside) {
  struct Row {
    const char* trId;
    const char* from;
    const char* userName;
    const char* currency;
    const char* network;
    const char* category;
    const char* type;
    const char* explorer;
  };
  // Each row from the third to the sixth changes something in the shared part: currency with
  // network, network, category, then type with an empty page. The seventh differs from the first
  // in sender and id only, with its link before the id unchanged. The page of the last ends in a8,
  // without the final character of its id, so it is not simply a link followed by that id.
  const Row rows[] = {
      {"a1", "0xA", "", "ETH", "", "send", "external", "https://x.example/tx/a1"},
      {"a2", "0xB", "", "ETH", "", "send", "external", "https://x.example/tx/a2"}, // shares the first's
      {"a3", "0xA", "", "USDT", "Tron", "send", "external", "https://x.example/tx/a3"},
      {"a4", "0xA", "", "USDT", "Ethereum", "send", "external", "https://x.example/tx/a4"},
      {"a5", "0xA", "", "ETH", "", "receive", "external", "https://x.example/tx/a5"},
      {"a6", "0xA", "سارة", "ETH", "", "send", "internal", ""},
      {"é7", "0xÀ", "", "ETH", "", "send", "external", "https://x.example/tx/é7"},
      {"a8\xF0\x9F\x92\xB0", "0xA", "", "ETH", "", "send", "external", "https://y.example/?id=a8"},
  };
  std::string list;
  for (const Row& r : rows) {
    Json row = Json::parse(transaction());
    // Overwrites the BTC currency of the core and adds the rest. The asset type follows from the
    // first character of the network: "Tron" makes a token, while an empty network makes a coin.
    // The check after reading uses the same rule.
    row.update({{"TrID", r.trId},
                {"From", r.from},
                {"userName", r.userName},
                {"Currency", r.currency},
                {"AssetNetwork", r.network},
                {"AssetType", *r.network ? "token" : "coin"},
                {"Category", r.category},
                {"Type", r.type},
                {"Explorer", r.explorer}});
    list += (list.empty() ? "" : ",") + row.dump();
  }
  // Has to be in scope while the list is read, as the address comparisons at the end are about
  // what these rows share.
  const SharedTexts sharing;
  const QList<TransactionsModel> listed = read<TransactionResponseModel>(R"({"status":1,"list":[)" + list + "]}").list;
  ASSERT_EQ(listed.size(), qsizetype(std::size(rows)));
  for (qsizetype i = 0; i < listed.size(); ++i) {
    const Row& r = rows[i];
    const TransactionsModel& t = listed[i];
    SCOPED_TRACE(i);
    // The row texts are UTF-8 and the model gives QString, so they are converted before comparing.
    // The last id ends in one character that takes four bytes here and two UTF-16 units in the
    // QString.
    EXPECT_EQ(t.trId(), QString::fromUtf8(r.trId));
    EXPECT_EQ(t.from(), QString::fromUtf8(r.from));
    EXPECT_EQ(t.to(), "addr");
    EXPECT_EQ(t.userName(), QString::fromUtf8(r.userName));
    EXPECT_EQ(t.currency(), r.currency);
    EXPECT_EQ(t.assetNetwork(), r.network);
    EXPECT_EQ(t.assetType(), *r.network ? "token" : "coin");
    EXPECT_EQ(t.category(), r.category);
    EXPECT_EQ(t.type(), r.type);
    EXPECT_EQ(t.coinName(), "Bitcoin");
    EXPECT_EQ(t.explorer(), QString::fromUtf8(r.explorer));
    // Reads the sender a second way, as a view handed to a callback, which must show the same text
    // as from().
    t.texts().withView(TransactionTexts::From, [&](QStringView from) { EXPECT_EQ(from, QString::fromUtf8(r.from)); });
  }
  EXPECT_EQ(&listed[0].kind(), &listed[1].kind());
  // Indexes 2 to 5 are the rows a3 to a6, where a currency, network, category or type differs from
  // the first row. Sharing its kind object would give them the wrong texts.
  for (qsizetype i = 2; i < 6; ++i)
    EXPECT_NE(&listed[0].kind(), &listed[i].kind()) << i;
  EXPECT_EQ(&listed[0].kind(), &listed[6].kind()); // the link is the same before the id
}

// A transaction written field by field is the one a reply with those fields gives.
TEST(TransactionsModelReader, FieldsGiveTheSameTransactionAsTheReply) {
  // Category and asset type are left unset on both sides, so comparing them below checks that the
  // defaults of the fields agree with those of the reader. Time and fee are set only in the reply
  // and are not compared.
  TransactionFields fields;
  fields.trId = QStringLiteral("é1");
  fields.from = QStringLiteral("0xA");
  fields.to = QStringLiteral("addr");
  fields.userName = QStringLiteral("سارة");
  fields.explorer = QStringLiteral("https://x.example/tx/é1");
  fields.currency = QStringLiteral("BTC");
  fields.coin = QStringLiteral("BTC");
  fields.coinName = QStringLiteral("Bitcoin");
  // Relies on the implicit conversion from the fields to the model.
  const TransactionsModel made = fields;
  const auto sent = read<TransactionsModel>(
      transaction(R"("TrID":"é1","From":"0xA","userName":"سارة","Explorer":"https://x.example/tx/é1")"));
  EXPECT_EQ(made.trId(), sent.trId());
  EXPECT_EQ(made.from(), sent.from());
  EXPECT_EQ(made.to(), sent.to());
  EXPECT_EQ(made.userName(), sent.userName());
  EXPECT_EQ(made.explorer(), sent.explorer());
  EXPECT_EQ(made.category(), sent.category());
  EXPECT_EQ(made.assetType(), sent.assetType());
  EXPECT_EQ(made.coinName(), sent.coinName());
}

TEST(TransactionListReaders, RequiredOrDefaultLists) {
  // Here a missing list is an empty one, unlike in TransactionResponseModel below, where both
  // status and list are required and a null row is refused.
  EXPECT_TRUE(read<CurrencyTransactionResponse>(R"({"address":"a"})").list.isEmpty());
  EXPECT_EQ(read<CurrencyTransactionResponse>(R"({"list":[)" + transaction() + "]}").list.size(), 1);
  EXPECT_THROW(read<TransactionResponseModel>(R"({"status":1})"), ReadError);
  EXPECT_THROW(read<TransactionResponseModel>(R"({"list":[]})"), ReadError);
  EXPECT_THROW(read<TransactionResponseModel>(R"({"status":1,"list":[null]})"), ReadError);
  EXPECT_EQ(read<TransactionResponseModel>(R"({"status":1,"list":[)" + transaction() + "]}").list.size(), 1);
}

TEST(AuthenticationRecords, RegistrationAndReset) {
  // The reply has both message and msg, which are separate members. The status of an inner code
  // entry may be a fraction, and 0.75 must not be rounded.
  const auto reg = read<RegistrationResponseModel>(R"({"status":1,"message":"m","msg":"sent",
    "otps":[{"status":0.75,"msg":"code"}]})");
  EXPECT_EQ(reg.status, 1); // held as a real, equal to the integer
  EXPECT_EQ(reg.msg, "sent");
  ASSERT_EQ(reg.otps.size(), 1);
  EXPECT_EQ(reg.otps[0].status, 0.75);
  // Nothing at the top level is required: an empty object reads as no codes and an absent status.
  EXPECT_TRUE(read<RegistrationResponseModel>("{}").otps.isEmpty());
  EXPECT_FALSE(read<RegistrationResponseModel>("{}").status.has_value());
  // Inside a code entry the rule is stricter, as an entry without msg fails the whole reply.
  EXPECT_THROW(read<RegistrationResponseModel>(R"({"otps":[{"status":1}]})"), ReadError);
  EXPECT_THROW(read<RegistrationResponseModel>(R"({"message":1})"), ReadError);

  // In this reply otps is a single object, not a list as in the registration, and its received
  // member has to be a text.
  const auto reset = read<ResetPasswordResponseModel>(R"({"status":0.5,"msg":"sent","otps":{"received":"mail"}})");
  EXPECT_EQ(reset.status, 0.5);
  EXPECT_EQ(reset.msg, "sent");
  EXPECT_THROW(read<ResetPasswordResponseModel>(R"({"otps":{"received":1}})"), ReadError);
  EXPECT_THROW(read<ResetPasswordResponseModel>(R"({"otps":"x"})"), ReadError);
}

TEST(CheckRecords, UsernameAndAddress) {
  EXPECT_EQ(read<UsernameAvailabilityResponse>(R"({"status":1,"username":"zoe"})").status, 1);
  EXPECT_THROW(read<UsernameAvailabilityResponse>(R"({"status":1})"), ReadError);
  // This status is a strict integer, so 1.0 is refused, whereas a registration or reset status may
  // be a fraction.
  EXPECT_THROW(read<UsernameAvailabilityResponse>(R"({"status":1.0,"username":"z"})"), ReadError);

  // Without a details member the record still carries details, with both texts empty, so a reader
  // of the result finds an object there.
  const auto noDetails = read<ValidateAddressResponse>(R"({"status":1,"msg":null})");
  ASSERT_TRUE(noDetails.details.has_value());
  EXPECT_EQ(noDetails.details->network, "");
  EXPECT_EQ(noDetails.details->address, "");
  const auto valid =
      read<ValidateAddressResponse>(R"({"status":2,"details":{"network":"Bitcoin","address":"bc1"},"checks":["a"]})");
  EXPECT_EQ(valid.details->network, "Bitcoin");
  EXPECT_EQ(valid.details->toJson().dump(), R"({"network":"Bitcoin","address":"bc1"})");
  EXPECT_THROW(read<ValidateAddressResponse>(R"({"status":1,"checks":[1]})"), ReadError);
  // Details that are given must be complete: a network without its address fails, although leaving
  // out details altogether is fine.
  EXPECT_THROW(read<ValidateAddressResponse>(R"({"status":1,"details":{"network":"B"}})"), ReadError);
}

TEST(UsernameAddresses, DefaultsAndWriteBack) {
  // The first entry has an empty blockchain and no blockChainRel, so it takes the defaults eth and
  // ethereum. The second gives both and keeps them.
  const auto reply = read<UsernameAddressesResponse>(
      R"({"status":1,"list":[{"address":"0xa","blockchain":"","scope":"Centralized"},
                             {"address":"bc1","blockchain":"btc","blockChainRel":"bitcoin","scope":"x"}]})");
  ASSERT_EQ(reply.addressesList.size(), 2);
  EXPECT_EQ(reply.addressesList[0].blockchain, "eth");
  EXPECT_EQ(reply.addressesList[0].blockChainRel, "ethereum");
  EXPECT_EQ(reply.addressesList[1].blockChainRel, "bitcoin");
  // Writing back is not a plain copy of the input: the default eth replaces the empty text that
  // was sent, and blockChainRel is left out for both entries.
  EXPECT_EQ(reply.toJson().dump(), R"({"status":1,"list":[{"address":"0xa","blockchain":"eth","scope":"Centralized"},)"
                                   R"({"address":"bc1","blockchain":"btc","scope":"x"}]})");
  EXPECT_THROW(read<UsernameAddressesResponse>(R"({"status":1})"), ReadError);
  // Only an empty blockchain gets the default; a missing one is an error.
  EXPECT_THROW(read<UsernameAddressesResponse>(R"({"status":1,"list":[{"address":"a","scope":"s"}]})"), ReadError);
}

TEST(SendRecords, QuoteAndResult) {
  // Of these members msg is the one that can't be left out, as the failing read below shows. A
  // missing status becomes 0, and a null dollar cost stays without a value.
  const auto quote = read<SendQuoteModel>(R"({"msg":"ok","cost":0.001,"unit":"ETH","costInDollar":null})");
  EXPECT_EQ(quote.status, 0);
  EXPECT_EQ(quote.cost, 0.001);
  EXPECT_FALSE(quote.costInDollar.has_value());
  EXPECT_EQ(quote.dollarExchangeRateToken, 0);
  // The absent dollar cost and the exchange rate of 0 do not appear in the output.
  EXPECT_EQ(quote.toJson().dump(), R"({"status":0,"msg":"ok","cost":0.001,"unit":"ETH"})");
  // A quote built in code with nothing but a message. Its unset cost and unit are written as null,
  // unlike the dollar cost, which is dropped.
  SendQuoteModel fallback;
  fallback.msg = "get quote error";
  EXPECT_EQ(fallback.toJson().dump(), R"({"status":0,"msg":"get quote error","cost":null,"unit":null})");
  EXPECT_THROW(read<SendQuoteModel>(R"({"status":1})"), ReadError);
  EXPECT_THROW(read<SendQuoteModel>(R"({"msg":"m","dollarExchangeRateToken":"1"})"), ReadError);

  // A null hash is kept as absent, while a missing explorer becomes an empty text. Callers have to
  // test the two differently.
  const auto sent = read<SendResponseModel>(R"({"status":1,"msg":"done","hash":null})");
  EXPECT_EQ(sent.status, 1);
  EXPECT_FALSE(sent.hash.has_value());
  EXPECT_EQ(sent.explorer, "");
  EXPECT_THROW(read<SendResponseModel>(R"({"status":1})"), ReadError);
}

TEST(AccountRecords, DeleteAndRate) {
  const auto deleted = read<DeleteAccountResponse>(R"({"status":0,"error":"wrong password"})");
  EXPECT_EQ(deleted.msg, "");
  EXPECT_EQ(deleted.error, "wrong password");
  // The error text is read but not written back, and the missing msg comes out as an empty text.
  EXPECT_EQ(deleted.toJson().dump(), R"({"status":0,"msg":""})");
  EXPECT_THROW(read<DeleteAccountResponse>(R"({"msg":"m"})"), ReadError);

  // An integer is accepted for the rate and held as a real, so 2 reads as 2.0, but a number in
  // quotes is refused.
  EXPECT_EQ(read<CurrencyRateResponse>(R"({"usd":2})").usd, 2.0);
  EXPECT_EQ(CurrencyRateResponse{1.5}.toJson().dump(), R"({"usd":1.5})");
  EXPECT_THROW(read<CurrencyRateResponse>(R"({"usd":"2"})"), ReadError);
}

TEST(NewsRecords, RequiredAndDefaultMembers) {
  // The article has no image and a null type, and both are accepted; the image address then reads
  // as an empty text.
  const auto news = read<NewsResponse>(R"({"total_pages":3,"data":[{"news_url":"u","title":"t","date":"d",
    "source_name":"s","topics":["a"],"sentiment":"Neutral","type":null}]})");
  ASSERT_EQ(news.data.size(), 1);
  EXPECT_EQ(news.data[0].imageUrl, "");
  EXPECT_EQ(news.data[0].newsUrl, "u");
  EXPECT_THROW(read<NewsResponse>(R"({"data":[]})"), ReadError);
  EXPECT_THROW(read<NewsResponse>(R"({"total_pages":1,"data":[{"news_url":"u","title":"t","date":"d",
    "source_name":"s","sentiment":"x"}]})"),
               ReadError); // "topics" is required
}

// A market row with every member it must carry; cases drop or change one.
Json marketRow() {
  return Json::parse(R"({"id":"bitcoin","symbol":"btc","name":"Bitcoin","image":"i","current_price":60000,
    "market_cap":1200000000000,"market_cap_rank":1,"total_volume":30000000000,"price_change_24h":-10.5,
    "atl_change_percentage":1,"market_cap_change_24h":1,"ath":1,"high_24h":1,"atl":1,
    "market_cap_change_percentage_24h":1,"ath_change_percentage":1,"circulating_supply":1,
    "price_change_percentage_24h":-0.5,"price_change_percentage_24h_in_currency":1,"low_24h":1,
    "fully_diluted_valuation":null,"atl_date":"2013-07-06T00:00:00.000Z","ath_date":"2021-11-10T14:24:11.849Z",
    "last_updated":"2024-01-01T00:00:00.000Z","sparkline_in_7d":{"price":[1,2.5]}})");
}

TEST(MarketRecords, ReadsRowsAndChecksEveryMember) {
  // The market cap of 1200000000000 is beyond the range of a 32-bit integer, so the field has to
  // be wider than that.
  const MarketModel row = readJson<MarketModel>(marketRow());
  EXPECT_EQ(row.id, "bitcoin");
  EXPECT_EQ(row.marketCap, 1200000000000);
  EXPECT_EQ(row.marketCapRank, 1);
  EXPECT_EQ(row.priceChangePercentage24h, -0.5);

  Json noRank = marketRow();
  // A null rank reads as 0, so 0 stands for a coin without a rank.
  noRank["market_cap_rank"] = nullptr;
  EXPECT_EQ(readJson<MarketModel>(noRank).marketCapRank, 0);

  // Volume, market cap and diluted valuation must be integers, which makes even 1.0 an error. The
  // valuation may be null, as in marketRow(), but not 2.5. The sparkline fails for lacking its
  // price list. The base row has no total_supply, so that case adds it, showing that an optional
  // member still has its type checked.
  const std::pair<const char*, Json> faults[] = {{"total_volume", 1.5},
                                                 {"market_cap", 1.0},
                                                 {"fully_diluted_valuation", 2.5},
                                                 {"ath_date", 5},
                                                 {"sparkline_in_7d", Json::object()},
                                                 {"low_24h", "1"},
                                                 {"total_supply", "1"}};
  for (const auto& [key, value] : faults) {
    SCOPED_TRACE(key);
    // A new row in each round, so that one fault does not hide another.
    Json row = marketRow();
    row[key] = value;
    EXPECT_THROW(readJson<MarketModel>(row), ReadError);
  }
  Json missing = marketRow();
  missing.erase("atl");
  EXPECT_THROW(readJson<MarketModel>(missing), ReadError);

  Json reply = {{"status", 1}, {"list", Json::array({marketRow(), marketRow()})}};
  EXPECT_EQ(readJson<MarketResponse>(reply).list.size(), 2);
  reply.erase("status");
  EXPECT_THROW(readJson<MarketResponse>(reply), ReadError);
}

// Builds a complete coin for the detail readers. It deliberately mixes forms: max_supply is null,
// and market_cap_change_24h is the text "-123.5" where most figures are plain numbers.
Json coinDetails() {
  Json coin = Json::parse(R"({"name":"Bitcoin","symbol":"btc","description":"d",
    "image":{"thumb":"t","small":"s","large":"l"},"current_price":60000.5,"market_cap":1,"total_volume":2,
    "price_change_percentage_24h":0.1,"circulating_supply":19000000,"sparkline_7d":{"price":[1,2,3]},
    "max_supply":null,"market_cap_change_24h":"-123.5","total_supply":21000000,"market_cap_rank":1,
    "fully_diluted_valuation":5,"ath_date":"a","atl_date":"b","last_updated":"c"})");
  // These figures share the value 1.5, since the tests need them only to be present and numeric.
  for (const char* key : {"ath",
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
                          "market_cap_change_percentage_24h_in_currency"})
    coin[key] = 1.5;
  return coin;
}

TEST(CoinDetailsRecords, ReadsAndWritesBack) {
  const auto reply = readJson<CoinDetailsResponse>(Json{{"status", 1}, {"list", coinDetails()}});
  ASSERT_TRUE(reply.list.has_value());
  EXPECT_EQ(reply.list->image.large, "l");
  EXPECT_EQ(reply.list->sparkline7d.price, (QList<double>{1, 2, 3}));
  EXPECT_EQ(reply.list->currentPrice, 60000.5);
  EXPECT_EQ(reply.list->image.toJson().dump(), R"({"thumb":"t","small":"s","large":"l"})");
  // The prices were sent as the integers 1, 2 and 3 but are held as doubles, so they are written
  // as 1.0, 2.0 and 3.0. Reading that output again must give an equal sparkline.
  EXPECT_EQ(reply.list->sparkline7d.toJson().dump(), R"({"price":[1.0,2.0,3.0]})");
  EXPECT_EQ(readJson<Sparkline7D>(reply.list->sparkline7d.toJson()), reply.list->sparkline7d);
}

TEST(CoinDetailsRecords, NumericTextsAndRequiredFigures) {
  // A figure sent as text must be a number throughout, so "12 coins" and an empty text both fail.
  // The 60-day change may not be null, and one text among the sparkline prices spoils the whole
  // coin.
  const std::pair<const char*, Json> faults[] = {{"market_cap_change_24h", "12 coins"},
                                                 {"total_supply", ""},
                                                 {"market_cap_rank", 1.0},
                                                 {"price_change_percentage_60d", nullptr},
                                                 {"symbol", nullptr},
                                                 {"image", "i"},
                                                 {"sparkline_7d", Json::object({{"price", {1, "2"}}})}};
  for (const auto& [key, value] : faults) {
    SCOPED_TRACE(key);
    Json coin = coinDetails();
    coin[key] = value;
    EXPECT_THROW(readJson<CoinDetailsModel>(coin), ReadError);
  }
  Json coin = coinDetails();
  // The same supply that coinDetails() gives as a number is also accepted in quotes. The one-year
  // change may be null, unlike the 60-day change above.
  coin["total_supply"] = "21000000";
  coin["price_change_percentage_1y"] = nullptr;
  EXPECT_NO_THROW(readJson<CoinDetailsModel>(coin));
  // The list member is required in the reply, even though the record holds it as an optional.
  EXPECT_THROW(readJson<CoinDetailsResponse>(Json{{"status", 1}}), ReadError);
}

} // namespace
