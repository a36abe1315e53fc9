// What a long history costs the development backend: seeding 10,000 generated rows for a
// user (one transaction, one prepared statement) and listing them all in the client's keys,
// as the transactions page asks for them.
#include "database.h"
#include "market_data.h"
#include "store_schema.h"
#include "transaction_seed.h"
#include "wallet_ledger.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sodium.h>

#include <chrono>

namespace {

constexpr const char* kEmail = "bench@example.com";

std::int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A database with one user and a wallet.
struct Store {
  Store() {
    if (sodium_init() < 0)
      throw std::runtime_error("libsodium could not start");
    auto db = database.connect();
    createSchema(*db);
    db->prepare("INSERT INTO users(email, password_hash, created_at) VALUES(?, '-', ?)")
        .bind(1, kEmail)
        .bind(2, nowSeconds())
        .run();
    userId = db->lastInsertId();
    ledger::openWallet(*db, userId, market, 1000);
  }
  QTemporaryDir dir;
  Database database{dir.filePath("bench.db").toStdString()};
  MarketData market{std::chrono::system_clock::now()};
  std::int64_t userId = 0;
};

void BM_SeedGeneratedRows(benchmark::State& state) {
  Store store;
  std::uint64_t seed = 0;
  for (auto _ : state) {
    const CommandReply reply = seedTransactions(
        store.database, {{"email", kEmail}, {"count", state.range(0)}, {"seed", ++seed}}, nowSeconds());
    if (reply.httpStatus != 200)
      state.SkipWithError(reply.body.dump().c_str());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SeedGeneratedRows)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_ListTenThousandRows(benchmark::State& state) {
  Store store;
  seedTransactions(store.database, {{"email", kEmail}, {"count", 10'000}, {"seed", 1}}, nowSeconds());
  auto db = store.database.connect();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        ledger::transactions(*db, store.userId, "", store.market, "https://127.0.0.1", nowSeconds()));
}
BENCHMARK(BM_ListTenThousandRows)->Unit(benchmark::kMillisecond);

} // namespace
