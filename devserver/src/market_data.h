#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <shared_mutex>
#include <string>
#include <vector>

// The market the development backend shows: about a hundred coins with a seven-day hourly
// price series, their details, and a dozen news articles. Everything is drawn from a fixed
// seed, so every run (and every test) sees the same figures until the market is stepped on.
//
// A few coins are there for the client's odd cases: "tether" and "usd-coin" never move (a
// flat chart), "dustcoin" is worth a fraction of a cent, "quietcoin" has no description,
// "webcoin" has links in its description and "freshcoin" was listed 20 hours ago (a series
// of 20 prices, shorter than a day).

struct MarketCoin {
  std::string id; // market id, such as "bitcoin"
  std::string symbol;
  std::string name;
  int rank = 0;
  double price = 0; // dollars
  double change24h = 0;
  double change7d = 0;
  double circulatingSupply = 0;
  double totalSupply = 0;
  std::optional<double> maxSupply;
  std::int64_t marketCap = 0;
  std::int64_t totalVolume = 0;
  double high24h = 0;
  double low24h = 0;
  double ath = 0;
  double atl = 0;
  std::string athDate;
  std::string atlDate;
  std::vector<double> sparkline; // 168 hourly prices (fewer for a new coin), oldest first, ending at price
  double volatility = 0;         // the largest hourly move, as a fraction of the price
  std::uint32_t colour = 0;      // RGB of its picture
  std::string description;
};

struct NewsArticle {
  std::string slug;
  std::string title;
  std::string text;
  std::string sourceName;
  std::vector<std::string> topics;
  std::string sentiment;
  int ageMinutes = 0;        // published this long before the server started
  int zoneOffsetMinutes = 0; // the zone its date is written in
  std::uint32_t colour = 0;
};

class MarketData {
public:
  explicit MarketData(std::chrono::system_clock::time_point startedAt);

  // Copies: the prices move while requests are served on other threads.
  std::vector<MarketCoin> coins() const;
  // By market id, symbol or name, in any case.
  std::optional<MarketCoin> find(std::string_view key) const;
  double priceOf(std::string_view key) const; // 0 when unknown
  // Counts the steps taken, so that what is written out from the prices can be kept until
  // they move.
  std::uint64_t version() const;
  // Moves the market on by `hours`: every coin but the stable ones takes a new hourly price
  // and its series drops the oldest; the figures (change, high, low, capitalisation) follow.
  void step(int hours);

  const std::vector<NewsArticle>& news() const { return news_; }
  const NewsArticle* findNews(std::string_view slug) const;

  // Reply members; baseUrl is the server's own address, such as https://127.0.0.1:8443
  nlohmann::ordered_json marketRow(const MarketCoin& coin, const std::string& baseUrl) const;
  nlohmann::ordered_json coinDetails(const MarketCoin& coin, const std::string& baseUrl) const;
  nlohmann::ordered_json newsItem(const NewsArticle& article, const std::string& baseUrl) const;

private:
  std::chrono::system_clock::time_point startedAt_;
  mutable std::shared_mutex mutex_; // guards coins_, version_ and walk_
  std::vector<MarketCoin> coins_;
  std::uint64_t version_ = 0;
  std::mt19937_64 walk_{20240306}; // the steps taken after the start
  std::vector<NewsArticle> news_;
};

// "Tue, 05 Mar 2024 14:03:00 +0200": the time written in a zone east of UTC by the offset.
std::string numericZoneDate(std::chrono::system_clock::time_point when, int zoneOffsetMinutes);
// "2024-03-05T14:03:00.000Z"
std::string isoDate(std::chrono::system_clock::time_point when);
