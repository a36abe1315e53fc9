#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The market the development backend shows: about a hundred coins with a seven-day hourly
// price series, their details, and a dozen news articles. Everything is drawn from a fixed
// seed, so every run (and every test) sees the same figures.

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
  std::vector<double> sparkline; // 168 hourly prices, oldest first, ending at price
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

  const std::vector<MarketCoin>& coins() const { return coins_; }
  const std::vector<NewsArticle>& news() const { return news_; }
  // By market id, symbol or name, in any case.
  const MarketCoin* find(std::string_view key) const;
  const NewsArticle* findNews(std::string_view slug) const;
  double priceOf(std::string_view key) const; // 0 when unknown

  // Reply members; baseUrl is the server's own address, such as https://127.0.0.1:8443
  nlohmann::ordered_json marketRow(const MarketCoin& coin, const std::string& baseUrl) const;
  nlohmann::ordered_json coinDetails(const MarketCoin& coin, const std::string& baseUrl) const;
  nlohmann::ordered_json newsItem(const NewsArticle& article, const std::string& baseUrl) const;

private:
  std::chrono::system_clock::time_point startedAt_;
  std::vector<MarketCoin> coins_;
  std::vector<NewsArticle> news_;
};

// "Tue, 05 Mar 2024 14:03:00 +0200": the time written in a zone east of UTC by the offset.
std::string numericZoneDate(std::chrono::system_clock::time_point when, int zoneOffsetMinutes);
// "2024-03-05T14:03:00.000Z"
std::string isoDate(std::chrono::system_clock::time_point when);
