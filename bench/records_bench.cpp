// Reading the two largest replies the client receives: the market list (250 coins, each with
// a week of hourly prices) and the full transaction history (10,000 transactions).
#include "data/api/api_client.h"
#include "data/api/models/market_response.h"
#include "data/api/models/transaction_responses.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr int coinCount = 250;
// Seven days of 24 hourly prices.
constexpr int sparklinePoints = 168;
constexpr int transactionCount = 10000;

// Builds the reply as text, not as a JSON value, so that the parsing benchmarks start from what a
// network reply would hold.
std::string marketListText() {
  Json list = Json::array();
  for (int i = 0; i < coinCount; ++i) {
    Json prices = Json::array();
    for (int p = 0; p < sparklinePoints; ++p)
      prices.push_back(1000.0 + i + p * 0.731);
    // The symbol is cut from this id: append(id, 5) skips the five characters of "coin-", so
    // "coin-17" gives "c17". A prefix of another length would need another offset.
    const std::string id = "coin-" + std::to_string(i);
    // The LL suffixes matter: the first coin's market cap is 1,000,000,000 × 250, far beyond 32
    // bits.
    list.push_back({{"id", id},
                    {"symbol", std::string("c").append(id, 5)},
                    {"name", "Coin " + std::to_string(i)},
                    {"image", "https://assets.example.com/coins/images/" + id + "/large.png"},
                    {"current_price", 1234.56 + i},
                    {"market_cap", 1000000000LL * (coinCount - i)},
                    {"market_cap_rank", i + 1},
                    {"fully_diluted_valuation", 2000000000LL * (coinCount - i)},
                    {"total_volume", 50000000LL + i},
                    {"high_24h", 1300.5},
                    {"low_24h", 1200.25},
                    {"price_change_24h", -12.75},
                    {"price_change_percentage_24h", -1.03},
                    {"market_cap_change_24h", -123456789.5},
                    {"market_cap_change_percentage_24h", -0.98},
                    {"circulating_supply", 19000000.0},
                    {"total_supply", 21000000.0},
                    {"max_supply", 21000000.0},
                    {"ath", 69045.0},
                    {"ath_change_percentage", -40.5},
                    {"ath_date", "2021-11-10T14:24:11.849Z"},
                    {"atl", 67.81},
                    {"atl_change_percentage", 60000.1},
                    {"atl_date", "2013-07-06T00:00:00.000Z"},
                    {"roi", nullptr},
                    {"last_updated", "2024-05-01T12:00:00.000Z"},
                    {"sparkline_in_7d", {{"price", std::move(prices)}}},
                    {"price_change_percentage_24h_in_currency", -1.03}});
  }
  return Json{{"status", 1}, {"list", std::move(list)}}.dump();
}

// Covers both shapes of a row: every fifth is internal and names a user, the others are external
// with an empty name.
std::string historyText() {
  Json list = Json::array();
  for (int i = 0; i < transactionCount; ++i) {
    const bool internal = i % 5 == 0;
    // Odd rows are negative and "send", even ones positive and "receive". Row 3 has the amount
    // -(0.003 + 0.5) = -0.503 and the full amount 0.50321, which is the unsigned amount plus the
    // fee of 0.00021. The last time is 1,705,999,400, still within an int.
    list.push_back({{"TrID", "0x" + std::to_string(1000000007LL * (i + 1))},
                    {"From", "0xsender" + std::to_string(i % 97)},
                    {"To", "0xreceiver" + std::to_string(i % 89)},
                    {"Time", 1700000000 + i * 600},
                    {"Amount", (i % 2 ? -1 : 1) * (0.001 * i + 0.5)},
                    {"Trusted", i % 7 != 0},
                    {"Explorer", "https://explorer.example.com/tx/0x" + std::to_string(i)},
                    {"Category", i % 2 ? "send" : "receive"},
                    {"Fee", 0.00021},
                    {"Currency", "ETH"},
                    {"Coin", "ETH"},
                    {"CoinName", "Ethereum"},
                    {"Type", internal ? "internal" : "external"},
                    {"userName", internal ? "friend" + std::to_string(i % 13) : ""},
                    {"ExchangeRate", 3100.25},
                    {"FullAmount", 0.001 * i + 0.50021},
                    {"FeeInDollar", 0.65},
                    {"AssetNetwork", "ethereum"},
                    {"AssetType", "coin"}});
  }
  return Json{{"status", 1}, {"list", std::move(list)}}.dump();
}

// Times the whole way from text to record. The parsed document is a temporary that ends with the
// statement, so freeing it is timed too. The text must be valid JSON, because the parse result is
// dereferenced without a check.
template <class Record> void parseAndRead(benchmark::State& state, const std::string& text, int items) {
  for (auto _ : state) {
    auto record = readRecord<Record>(*JsonDocument::parse(text));
    benchmark::DoNotOptimize(record);
  }
  state.SetItemsProcessed(state.iterations() * items);
  // The byte rate is reported only here, since readOnly() does not go through the text in its
  // loop.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// Parses once before the loop, so that only the conversion to records is timed. The difference
// from parseAndRead() on the same text is the cost of parsing.
template <class Record> void readOnly(benchmark::State& state, const std::string& text, int items) {
  const JsonDocument json = *JsonDocument::parse(text);
  for (auto _ : state) {
    auto record = readRecord<Record>(json);
    benchmark::DoNotOptimize(record);
  }
  state.SetItemsProcessed(state.iterations() * items);
}

void BM_MarketParseAndRead(benchmark::State& state) {
  // Static, because the library may call a benchmark function several times while it looks for a
  // suitable iteration count; the text is then built only once.
  static const std::string text = marketListText();
  parseAndRead<MarketResponse>(state, text, coinCount);
}

void BM_MarketRead(benchmark::State& state) {
  static const std::string text = marketListText();
  readOnly<MarketResponse>(state, text, coinCount);
}

void BM_HistoryParseAndRead(benchmark::State& state) {
  // BM_HistoryRead builds its own copy with the same generator, so both history figures rest on
  // identical input.
  static const std::string text = historyText();
  parseAndRead<TransactionResponseModel>(state, text, transactionCount);
}

void BM_HistoryRead(benchmark::State& state) {
  static const std::string text = historyText();
  readOnly<TransactionResponseModel>(state, text, transactionCount);
}

} // namespace

BENCHMARK(BM_MarketParseAndRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarketRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryParseAndRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryRead)->Unit(benchmark::kMillisecond);
