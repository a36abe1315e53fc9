#pragma once

#include "data/models/json_reader.h"

#include <QString>
#include <cstdint>
#include <optional>

// The fee quote of a send.
struct SendQuoteModel {
  std::int64_t status = 0;     // 0 failure, anything else success
  QString msg;                 // shown on failure
  std::optional<double> cost;  // network fee, in the coin that pays it
  std::optional<QString> unit; // unit of cost
  std::optional<double> costInDollar;
  std::optional<double> dollarExchangeRate; // dollar price of the coin
  double dollarExchangeRateToken = 0;       // dollar price of the token, for token sends
  double costInToken = 0;

  static SendQuoteModel fromJson(JsonValue json);
  Json toJson() const; // status, msg, cost and unit
  bool operator==(const SendQuoteModel&) const = default;
};

// The result of a send.
struct SendResponseModel {
  std::int64_t status = 0; // 0 failure, anything else success
  QString msg;             // shown on failure
  std::optional<QString> hash;
  QString explorer; // block-explorer link

  static SendResponseModel fromJson(JsonValue json);
  bool operator==(const SendResponseModel&) const = default;
};
