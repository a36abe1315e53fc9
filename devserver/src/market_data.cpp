/*
 * Builds a reproducible coin market and news list from a fixed seed, moves the prices on by the
 * hour and renders both as JSON. The constructor creates the coins, gives each an hourly series,
 * then ranks and describes them; step() later extends the series and refreshes the figures read
 * from it. Readers copy coins under a shared lock that step() takes exclusively, and the JSON
 * builders work without a lock on the coin passed in. The constructor's draws form one sequence,
 * so adding, dropping or reordering a draw changes the values after it.
 */
#include "market_data.h"

#include "text_case.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <random>

namespace {

using Clock = std::chrono::system_clock;

// A generator whose outputs do not depend on the standard library's distributions.
class SeededRandom {
public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  // The top 53 bits over 2^53 fit a double exactly and give a value from 0 up to but not including
  // 1, which keeps index() below count.
  double unit() { return static_cast<double>(engine_() >> 11) / static_cast<double>(1ULL << 53); }
  double between(double low, double high) { return low + (high - low) * unit(); }
  std::size_t index(std::size_t count) { return static_cast<std::size_t>(unit() * static_cast<double>(count)); }
  std::uint64_t raw() { return engine_(); }

private:
  std::mt19937_64 engine_;
};

// A maxSupply of 0 leaves the coin's own maxSupply unset and makes its total supply equal to
// supply; otherwise maxSupply fills both.
struct KnownCoin {
  const char* id;
  const char* symbol;
  const char* name;
  double price;
  double supply;
  double maxSupply; // 0: none
  std::uint32_t colour;
};

// The first rows of the list, and the coins the wallets hold, carry familiar names and prices.
constexpr KnownCoin kKnownCoins[] = {
    {"bitcoin", "btc", "Bitcoin", 43250.0, 19'600'000, 21'000'000, 0xF7931A},
    {"ethereum", "eth", "Ethereum", 2280.0, 120'200'000, 0, 0x627EEA},
    {"tether", "usdt", "Tether", 1.0, 91'000'000'000, 0, 0x26A17B},
    {"binancecoin", "bnb", "BNB", 312.4, 153'800'000, 200'000'000, 0xF3BA2F},
    {"solana", "sol", "Solana", 98.6, 434'000'000, 0, 0x9945FF},
    {"ripple", "xrp", "XRP", 0.62, 53'800'000'000, 100'000'000'000, 0x23292F},
    {"usd-coin", "usdc", "USDC", 1.0, 24'700'000'000, 0, 0x2775CA},
    {"cardano", "ada", "Cardano", 0.58, 35'100'000'000, 45'000'000'000, 0x0033AD},
    {"dogecoin", "doge", "Dogecoin", 0.086, 142'500'000'000, 0, 0xC2A633},
    {"tron", "trx", "TRON", 0.106, 88'300'000'000, 0, 0xEF0027},
    {"polkadot", "dot", "Polkadot", 7.42, 1'290'000'000, 0, 0xE6007A},
    {"chainlink", "link", "Chainlink", 14.9, 556'800'000, 1'000'000'000, 0x2A5ADA},
    {"litecoin", "ltc", "Litecoin", 72.5, 73'900'000, 84'000'000, 0x345D9D},
};

// Syllables are drawn by position, so adding or moving one renames generated coins even with the
// same seed.
constexpr const char* kSyllables[] = {"ar",  "bel", "cor", "dex", "el",  "fin", "gal", "hex", "io",
                                      "jar", "kel", "lum", "mir", "nov", "or",  "pax", "qui", "ras",
                                      "sol", "tor", "ul",  "vex", "wen", "xen", "yar", "zed"};

std::string capitalised(std::string text) {
  // toupper() is undefined for a negative char, hence the unsigned cast.
  if (!text.empty())
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// Scales, rounds halves away from zero and scales back: 12.345678 at 4 decimals goes through
// 123456.78 and 123457 to 12.3457.
double rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

// Decimals that keep about six significant digits of a price.
int priceDecimals(double price) {
  return price >= 1000 ? 2 : price >= 1 ? 4 : 8;
}

// The hourly price `hours` before the newest one (the oldest held for a younger coin).
double hoursAgo(const MarketCoin& coin, std::size_t hours) {
  // The newest price is at n - 1, so 24 hours back in a full series of 168 is index 143, while a
  // series of 20 answers with index 0. The series must not be empty.
  const std::size_t n = coin.sparkline.size();
  return coin.sparkline[n > hours ? n - 1 - hours : 0];
}

// The figures read from the series: the price, the changes over a day and a week, the day's
// high and low and the capitalisation.
void updateFigures(MarketCoin& coin) {
  coin.price = coin.sparkline.back();
  const double dayAgo = hoursAgo(coin, 24);
  const double weekAgo = coin.sparkline.front();
  coin.change24h = rounded((coin.price - dayAgo) / dayAgo * 100.0, 4);
  coin.change7d = rounded((coin.price - weekAgo) / weekAgo * 100.0, 4);
  // In a full week these are indexes 144 to 167, while dayAgo is index 143, so the price of a day
  // ago can lie outside the day's high and low.
  const auto lastDay = coin.sparkline.end() - static_cast<std::ptrdiff_t>(std::min<std::size_t>(24, coin.sparkline.size()));
  coin.high24h = *std::max_element(lastDay, coin.sparkline.end());
  coin.low24h = *std::min_element(lastDay, coin.sparkline.end());
  // Bitcoin at 43250 with 19,600,000 coins comes to 847,700,000,000.
  coin.marketCap = std::llround(coin.price * coin.circulatingSupply);
}

bool isStable(const MarketCoin& coin) {
  return coin.symbol == "usdt" || coin.symbol == "usdc";
}

// Works backwards from a price that is already set: it draws a relative walk, scales it to end on
// that price and derives the rest. A stable coin skips the volatility draw but still makes the 168
// draws of the walk.
void fillSeries(MarketCoin& coin, SeededRandom& random, Clock::time_point startedAt) {
  // Stable coins hold their dollar exactly: their chart is a flat line.
  coin.volatility = isStable(coin) ? 0.0 : random.between(0.0015, 0.006);
  std::vector<double> walk(168);
  double level = 1.0;
  for (double& point : walk) {
    // The bracket lies between -1 and 1, so one hour moves the level by at most the volatility,
    // 0.6 percent at the top of its range.
    level *= 1.0 + coin.volatility * (random.unit() * 2.0 - 1.0);
    point = level;
  }
  // A walk that ends at 1.25 for a price of 100 is scaled by 80, so its point at 1.0 becomes 80.
  const double scale = coin.price / walk.back();
  const int decimals = priceDecimals(coin.price);
  coin.sparkline.clear();
  for (const double point : walk)
    coin.sparkline.push_back(rounded(point * scale, decimals));
  // Rounding may have shortened the last point, as 12.345678 to 12.3457, and updateFigures() reads
  // the price from it, so the exact price is put back first.
  coin.sparkline.back() = coin.price;
  updateFigures(coin);
  coin.ath = rounded(coin.price * random.between(1.05, 3.5), decimals);
  coin.atl = rounded(coin.price * random.between(0.01, 0.4), decimals);
  const auto daysAgo = [&](double low, double high) {
    return startedAt - std::chrono::hours(24 * static_cast<int>(random.between(low, high)));
  };
  // The two ranges meet at 900 days, so the low is not dated after the high.
  coin.athDate = isoDate(daysAgo(30, 900));
  coin.atlDate = isoDate(daysAgo(900, 3000));
  // Depends on the capitalisation that updateFigures() has just set; step() does not redraw it.
  coin.totalVolume = std::llround(static_cast<double>(coin.marketCap) * random.between(0.01, 0.12));
}

// Reads the rank, so it may run only after the coins are sorted and numbered. Two ids give special
// cases for clients: an empty description and one with HTML links and an image.
std::string describe(const MarketCoin& coin) {
  if (coin.id == "quietcoin")
    return {};
  if (coin.id == "webcoin")
    return "Webcoin pays for hosting on the open web. Read the <a href=\"https://webcoin.example/paper\">white "
           "paper</a> or visit <a href=\"https://webcoin.example\">the project's site</a>; its logo "
           "<img src=\"https://webcoin.example/logo.png\"> is theirs. Its figures on this development server are "
           "generated.";
  return coin.name + " (" + lowerCase(coin.symbol) + ") is a digital asset ranked #" + std::to_string(coin.rank) +
         " by market capitalisation. Its figures on this development server are generated and change only when "
         "the server's seed does.";
}

// Each row is a title and its sentiment. The row's position also decides the article's slug,
// source, topics, age and zone.
constexpr const char* kHeadlines[][2] = {
    {"Bitcoin holds above key level as traders eye fresh highs", "Positive"},
    {"Ethereum developers schedule the next network upgrade", "Neutral"},
    {"Stablecoin supply climbs for a third straight month", "Positive"},
    {"Regulators publish draft rules for digital-asset custody", "Neutral"},
    {"Litecoin hash rate reaches a new record", "Positive"},
    {"Exchange volumes dip as markets await rate decision", "Negative"},
    {"Layer-two networks see record number of daily users", "Positive"},
    {"Analysts split on the outlook for altcoins this quarter", "Neutral"},
    {"Large wallet moves spark speculation across markets", "Neutral"},
    {"Mining difficulty adjusts upward after hash-rate surge", "Neutral"},
    {"Payment firms expand stablecoin settlement pilots", "Positive"},
    {"Security researchers warn of new phishing campaign", "Negative"},
};
constexpr const char* kSources[] = {"Coin Ledger", "Block Herald", "Chain Daily", "Token Times"};
// Minutes east of UTC: 330 is written as +0530 and -300 as -0500.
constexpr int kZones[] = {120, 0, -300, 60, 330, -480};

} // namespace

std::string isoDate(Clock::time_point when) {
  const std::time_t t = Clock::to_time_t(when);
  std::tm utc{};
  // gmtime_r() fills the caller's own tm, so concurrent calls share no static buffer.
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &utc);
  return text;
}

std::string numericZoneDate(Clock::time_point when, int zoneOffsetMinutes) {
  // Shifting the time and then splitting it as UTC yields the zone's wall clock: 12:00 UTC with an
  // offset of 330 reads 17:30.
  const std::time_t t = Clock::to_time_t(when) + static_cast<std::time_t>(zoneOffsetMinutes) * 60;
  std::tm local{};
  gmtime_r(&t, &local);
  // Fixed English names; those of strftime() would follow the locale.
  static constexpr const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The sign is printed separately, so hours and minutes come from the absolute value: -90 gives
  // -0130.
  const int offset = std::abs(zoneOffsetMinutes);
  char text[48];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d %c%02d%02d", days[local.tm_wday], local.tm_mday,
                months[local.tm_mon], local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec,
                zoneOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
  return text;
}

// The phases depend on their order: coins are listed first, their series filled in list order,
// then sorted by the resulting capitalisation, and only then ranked and described.
MarketData::MarketData(Clock::time_point startedAt) : startedAt_(startedAt) {
  SeededRandom random(20240305);
  for (const KnownCoin& known : kKnownCoins) {
    MarketCoin coin;
    coin.id = known.id;
    coin.symbol = known.symbol;
    coin.name = known.name;
    coin.price = known.price;
    coin.circulatingSupply = known.supply;
    coin.totalSupply = known.maxSupply > 0 ? known.maxSupply : known.supply;
    if (known.maxSupply > 0)
      coin.maxSupply = known.maxSupply;
    coin.colour = known.colour;
    coins_.push_back(std::move(coin));
  }
  // Thirteen coins are there already, so this adds 87. A name that is taken has used up its draws
  // and the loop tries again with new ones.
  while (coins_.size() < 100) {
    MarketCoin coin;
    std::string name;
    const std::size_t parts = 2 + random.index(2);
    for (std::size_t i = 0; i < parts; ++i)
      name += kSyllables[random.index(std::size(kSyllables))];
    const bool taken = std::any_of(coins_.begin(), coins_.end(), [&](const MarketCoin& c) { return c.id == name; });
    if (taken)
      continue;
    coin.id = name;
    coin.name = capitalised(name);
    // Only ids are checked for duplicates, so generated coins may share a symbol.
    coin.symbol = name.substr(0, std::min<std::size_t>(4, name.size()));
    const double rankFactor = static_cast<double>(coins_.size());
    coin.price = rounded(std::pow(10.0, random.between(-3.0, 2.5)), 6);
    // Dividing by the price makes the capitalisation depend on the list position alone, give or
    // take a fifth: 12 billion over its square, about 71 million at position 13 and 1.2 million at
    // 99.
    coin.circulatingSupply = std::round(1.2e10 / (rankFactor * rankFactor) / coin.price * random.between(0.8, 1.2));
    coin.totalSupply = std::round(coin.circulatingSupply * random.between(1.0, 1.6));
    if (random.unit() < 0.5)
      coin.maxSupply = coin.totalSupply;
    // Keeps 24 random bits and sets one bit in each channel, so no channel falls below 0x40 and
    // the colour is never near black.
    coin.colour = static_cast<std::uint32_t>(random.raw() & 0xFFFFFF) | 0x404040;
    coins_.push_back(std::move(coin));
  }
  // The odd cases, after the generated coins so that those keep their figures.
  constexpr KnownCoin kOddCoins[] = {
      {"dustcoin", "dust", "Dustcoin", 0.0000042, 3'000'000'000'000, 0, 0x8D8D99},
      {"quietcoin", "quiet", "Quietcoin", 0.84, 9'500'000, 0, 0x4B5563},
      {"webcoin", "web", "Webcoin", 3.15, 2'400'000, 10'000'000, 0x0EA5E9},
      {"freshcoin", "fresh", "Freshcoin", 0.27, 40'000'000, 0, 0x10B981},
  };
  for (const KnownCoin& odd : kOddCoins) {
    MarketCoin coin;
    coin.id = odd.id;
    coin.symbol = odd.symbol;
    coin.name = odd.name;
    coin.price = odd.price;
    coin.circulatingSupply = odd.supply;
    coin.totalSupply = odd.maxSupply > 0 ? odd.maxSupply : odd.supply;
    if (odd.maxSupply > 0)
      coin.maxSupply = odd.maxSupply;
    coin.colour = odd.colour;
    coins_.push_back(std::move(coin));
  }
  for (MarketCoin& coin : coins_)
    fillSeries(coin, random, startedAt);
  // Shortened only after a full series was drawn, so the draws of other coins are unaffected. The
  // figures are then taken again, because the changes now count from the oldest of the 20 points.
  for (MarketCoin& coin : coins_) {
    if (coin.id == "freshcoin") {
      coin.sparkline.erase(coin.sparkline.begin(), coin.sparkline.end() - 20);
      updateFigures(coin);
    }
  }
  // Ranks are settled here once; step() changes capitalisations but neither sorts nor renumbers.
  std::stable_sort(coins_.begin(), coins_.end(),
                   [](const MarketCoin& a, const MarketCoin& b) { return a.marketCap > b.marketCap; });
  for (std::size_t i = 0; i < coins_.size(); ++i) {
    coins_[i].rank = static_cast<int>(i + 1);
    coins_[i].description = describe(coins_[i]);
  }

  // Articles draw their colours after all coins are done, so adding a headline leaves the coin
  // figures as they were.
  for (std::size_t i = 0; i < std::size(kHeadlines); ++i) {
    NewsArticle article;
    article.slug = "article-" + std::to_string(i + 1);
    article.title = kHeadlines[i][0];
    article.sentiment = kHeadlines[i][1];
    article.text = std::string(kHeadlines[i][0]) + ". A generated article of the development server.";
    article.sourceName = kSources[i % std::size(kSources)];
    article.topics = {i % 2 ? "regulation" : "markets", "crypto"};
    // The first article is 7 minutes old, the third 195 and the twelfth 5694, almost four days.
    article.ageMinutes = static_cast<int>(7 + i * i * 47); // from minutes to days old
    article.zoneOffsetMinutes = kZones[i % std::size(kZones)];
    article.colour = static_cast<std::uint32_t>(random.raw() & 0xFFFFFF) | 0x303030;
    news_.push_back(std::move(article));
  }
}

// Returns a copy made under the lock, so a caller can go through it while step() changes the
// originals.
std::vector<MarketCoin> MarketData::coins() const {
  std::shared_lock lock(mutex_);
  return coins_;
}

// Matches id, symbol or name whatever the key's case; ids and symbols are stored in lower case, so
// only the name is converted. The first match in rank order wins when coins share a symbol.
std::optional<MarketCoin> MarketData::find(std::string_view key) const {
  const std::string wanted = lowerCase(key);
  std::shared_lock lock(mutex_);
  for (const MarketCoin& coin : coins_)
    if (coin.id == wanted || coin.symbol == wanted || lowerCase(coin.name) == wanted)
      return coin;
  return std::nullopt;
}

// Needs no lock because step() leaves news_ alone. The pointer refers to the element inside news_,
// so it must not outlive this object; an unknown slug gives null.
const NewsArticle* MarketData::findNews(std::string_view slug) const {
  for (const NewsArticle& article : news_)
    if (article.slug == slug)
      return &article;
  return nullptr;
}

// An unknown key gives 0, so check for it before dividing by the result.
double MarketData::priceOf(std::string_view key) const {
  const std::optional<MarketCoin> coin = find(key);
  return coin ? coin->price : 0.0;
}

// Goes up once per step() call, however many hours that call covers, so a changed value tells a
// reader to fetch prices again.
std::uint64_t MarketData::version() const {
  std::shared_lock lock(mutex_);
  return version_;
}

// Holds the lock exclusively for all the hours, so readers see the market before or after the
// whole step and not between. With 0 hours no price moves, but the version still rises.
void MarketData::step(int hours) {
  std::unique_lock lock(mutex_);
  const auto unit = [this] { return static_cast<double>(walk_() >> 11) / static_cast<double>(1ULL << 53); };
  for (int h = 0; h < hours; ++h) {
    for (MarketCoin& coin : coins_) {
      // The decimals follow the price of the hour before. At 43250 and a volatility of 0.005 the
      // move is at most 216.25 either way.
      const double next = rounded(coin.sparkline.back() * (1.0 + coin.volatility * (unit() * 2.0 - 1.0)),
                                  priceDecimals(coin.price));
      // A tiny price could round to 0, where multiplying would hold it for good and
      // updateFigures() would later divide by it, so the previous price is repeated instead.
      coin.sparkline.push_back(next > 0 ? next : coin.sparkline.back());
      // A week is kept; a coin younger than a week keeps growing its series.
      if (coin.sparkline.size() > 168)
        coin.sparkline.erase(coin.sparkline.begin());
      // Has to run every hour, not just at the end, because the next hour's rounding reads
      // coin.price.
      updateFigures(coin);
    }
  }
  ++version_;
}

// Builds one row of the market list. Without a maximum supply the diluted valuation is null and
// max_supply is left out, whereas coinDetails() falls back to the total supply and writes 0.
nlohmann::ordered_json MarketData::marketRow(const MarketCoin& coin, const std::string& baseUrl) const {
  const double change24hAbsolute = rounded(coin.price - hoursAgo(coin, 24), priceDecimals(coin.price));
  nlohmann::ordered_json row = {
      {"id", coin.id},
      {"symbol", coin.symbol},
      {"name", coin.name},
      {"image", baseUrl + "/images/coins/" + coin.id + "-large.png"},
      {"current_price", coin.price},
      {"market_cap", coin.marketCap},
      {"market_cap_rank", coin.rank},
      {"fully_diluted_valuation", coin.maxSupply ? nlohmann::ordered_json(std::llround(coin.price * *coin.maxSupply))
                                                 : nlohmann::ordered_json(nullptr)},
      {"total_volume", coin.totalVolume},
      {"high_24h", coin.high24h},
      {"low_24h", coin.low24h},
      {"price_change_24h", change24hAbsolute},
      {"price_change_percentage_24h", coin.change24h},
      {"market_cap_change_24h", rounded(static_cast<double>(coin.marketCap) * coin.change24h / 100.0, 0)},
      {"market_cap_change_percentage_24h", coin.change24h},
      {"circulating_supply", coin.circulatingSupply},
      {"total_supply", coin.totalSupply},
  };
  if (coin.maxSupply)
    row["max_supply"] = *coin.maxSupply;
  row["ath"] = coin.ath;
  // Negative below the peak: a price of 100 against a high of 125 gives -20.
  row["ath_change_percentage"] = rounded((coin.price - coin.ath) / coin.ath * 100.0, 4);
  row["ath_date"] = coin.athDate;
  row["atl"] = coin.atl;
  row["atl_change_percentage"] = rounded((coin.price - coin.atl) / coin.atl * 100.0, 4);
  row["atl_date"] = coin.atlDate;
  row["last_updated"] = isoDate(startedAt_);
  // The inner pair starts with a string, so the doubled braces make an object with a price array
  // and not a nested array.
  row["sparkline_in_7d"] = {{"price", coin.sparkline}};
  row["price_change_percentage_24h_in_currency"] = coin.change24h;
  return row;
}

nlohmann::ordered_json MarketData::coinDetails(const MarketCoin& coin, const std::string& baseUrl) const {
  const std::string picture = baseUrl + "/images/coins/" + coin.id;
  const double changeAbsolute = rounded(coin.price - hoursAgo(coin, 24), priceDecimals(coin.price));
  const double marketCapChange = rounded(static_cast<double>(coin.marketCap) * coin.change24h / 100.0, 0);
  // Longer periods stretch the week's change; they are illustrative, not a series of their own.
  const auto stretched = [&](double factor) { return rounded(coin.change7d * factor, 4); };
  return {
      {"name", coin.name},
      {"symbol", coin.symbol},
      {"description", coin.description},
      {"image",
       {{"thumb", picture + "-thumb.png"}, {"small", picture + "-small.png"}, {"large", picture + "-large.png"}}},
      {"current_price", coin.price},
      {"market_cap", coin.marketCap},
      {"market_cap_rank", coin.rank},
      {"fully_diluted_valuation", std::llround(coin.price * coin.maxSupply.value_or(coin.totalSupply))},
      {"total_volume", coin.totalVolume},
      {"high_24h", coin.high24h},
      {"low_24h", coin.low24h},
      {"price_change_24h", changeAbsolute},
      {"price_change_percentage_24h", coin.change24h},
      {"price_change_percentage_7d", coin.change7d},
      {"price_change_percentage_14d", stretched(1.6)},
      {"price_change_percentage_30d", stretched(2.3)},
      {"price_change_percentage_60d", stretched(3.1)},
      {"price_change_percentage_200d", stretched(4.0)},
      {"price_change_percentage_1y", stretched(5.2)},
      {"market_cap_change_24h", marketCapChange},
      {"market_cap_change_percentage_24h", coin.change24h},
      {"price_change_24h_in_currency", changeAbsolute},
      {"price_change_percentage_1h_in_currency",
       rounded((coin.price - hoursAgo(coin, 1)) / hoursAgo(coin, 1) * 100.0, 4)},
      {"price_change_percentage_24h_in_currency", coin.change24h},
      {"price_change_percentage_7d_in_currency", coin.change7d},
      {"price_change_percentage_14d_in_currency", stretched(1.6)},
      {"price_change_percentage_30d_in_currency", stretched(2.3)},
      {"price_change_percentage_60d_in_currency", stretched(3.1)},
      {"price_change_percentage_200d_in_currency", stretched(4.0)},
      {"price_change_percentage_1y_in_currency", stretched(5.2)},
      {"market_cap_change_24h_in_currency", marketCapChange},
      {"market_cap_change_percentage_24h_in_currency", coin.change24h},
      {"total_supply", coin.totalSupply},
      {"max_supply", coin.maxSupply.value_or(0.0)},
      {"circulating_supply", coin.circulatingSupply},
      {"market_cap_fdv_ratio", rounded(coin.circulatingSupply / coin.maxSupply.value_or(coin.totalSupply), 4)},
      {"ath", coin.ath},
      {"ath_change_percentage", rounded((coin.price - coin.ath) / coin.ath * 100.0, 4)},
      {"ath_date", coin.athDate},
      {"atl", coin.atl},
      {"atl_change_percentage", rounded((coin.price - coin.atl) / coin.atl * 100.0, 4)},
      {"atl_date", coin.atlDate},
      {"last_updated", isoDate(startedAt_)},
      {"sparkline_7d", {{"price", coin.sparkline}}},
  };
}

// Dates count back from the server's start: starting at 12:00 UTC, the third article, 195 minutes
// old at offset -300, is dated 03:45 -0500.
nlohmann::ordered_json MarketData::newsItem(const NewsArticle& article, const std::string& baseUrl) const {
  return {
      {"news_url", baseUrl + "/news/" + article.slug},
      {"image_url", baseUrl + "/images/news/" + article.slug + ".png"},
      {"title", article.title},
      {"text", article.text},
      {"source_name", article.sourceName},
      {"date", numericZoneDate(startedAt_ - std::chrono::minutes(article.ageMinutes), article.zoneOffsetMinutes)},
      {"topics", article.topics},
      {"sentiment", article.sentiment},
      {"type", "Article"},
  };
}
