#pragma once

#include "backend_context.h"

#include <nlohmann/json.hpp>

#include <cstdint>

class Connection;

// The session member of login, start-page, resume and settings replies: the user's details
// as {"type", "value"} parameters, the account status, the wallet profile, the total value
// and every currency with its balance, address and latest transactions.
nlohmann::ordered_json sessionRecord(Connection& db, const BackendContext& context, std::int64_t userId,
                                     std::int64_t now);

// A success reply carrying the refreshed session record.
nlohmann::ordered_json sessionReply(Connection& db, const BackendContext& context, std::int64_t userId,
                                    std::int64_t now, const std::string& msg);
