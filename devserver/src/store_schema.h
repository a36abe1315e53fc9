#pragma once

class Connection;

// Creates the tables on first start; a no-op afterwards.
void createSchema(Connection& connection);
