/*
 * Reads the address-list reply into its status and UsernameAddressModel records, and writes the
 * same shape back as JSON.
 */
#include "data/api/models/username_addresses_response.h"

UsernameAddressModel UsernameAddressModel::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "address");
  UsernameAddressModel a;
  a.address = in.text("address");
  a.blockchain = in.text("blockchain");
  // An empty text is replaced here, while a missing or null member has already thrown in text().
  if (a.blockchain.isEmpty())
    a.blockchain = QStringLiteral("eth"); // addresses registered before chains were named
  a.blockChainRel = in.textOr("blockChainRel", QStringLiteral("ethereum"));
  a.scope = in.text("scope");
  return a;
}

// blockChainRel is not written, so a record read back from this form gets "ethereum" whatever it
// held before.
Json UsernameAddressModel::toJson() const {
  return {{"address", toJsonText(address)}, {"blockchain", toJsonText(blockchain)}, {"scope", toJsonText(scope)}};
}

UsernameAddressesResponse UsernameAddressesResponse::fromJson(JsonValue json) {
  const JsonObjectReader in(json, "reply");
  return {in.integer("status"), in.records<UsernameAddressModel>("list", Presence::Required)};
}

Json UsernameAddressesResponse::toJson() const {
  Json list = Json::array();
  for (const UsernameAddressModel& entry : addressesList)
    list.push_back(entry.toJson());
  return {{"status", status}, {"list", std::move(list)}};
}
