#pragma once

#include "command_reply.h"

#include <nlohmann/json.hpp>

#include <cstdint>

class Database;

// The test control that writes transaction history for one user, so that the client's
// history screens can be driven with rows of any age, kind and number. The request is
// {"email", "transactions": [rows]} or {"email", "count", "seed", "days"} (devserver/README.md
// gives the fields); either every row is added, in one transaction, or none.
// Answers {"status": 1, "added": N}, 404 for an unknown user, 400 with the reason otherwise.
CommandReply seedTransactions(Database& database, const nlohmann::json& request, std::int64_t now);
