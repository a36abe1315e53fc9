#pragma once

#include "data/models/json_reader.h"

#include <QList>
#include <QString>
#include <cstdint>

// One deposit address of another user of the service.
struct UsernameAddressModel {
  QString address;
  QString blockchain;                                 // short chain code, compared with a currency's coin or network id
  QString blockChainRel = QStringLiteral("ethereum"); // network name, compared with a currency's network
  QString scope;                                      // only "centralized" (any case) addresses receive internal sends

  static UsernameAddressModel fromJson(JsonValue json);
  Json toJson() const; // address, blockchain and scope
  bool operator==(const UsernameAddressModel&) const = default;
};

struct UsernameAddressesResponse {
  std::int64_t status = 0; // 1: the user exists
  QList<UsernameAddressModel> addressesList;

  static UsernameAddressesResponse fromJson(JsonValue json);
  Json toJson() const; // status and list
  bool operator==(const UsernameAddressesResponse&) const = default;
};
