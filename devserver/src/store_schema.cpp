/*
 * Creates the tables and indexes of the backend's SQLite database in one batch. Running it on an
 * existing database keeps the data, because each statement skips what is already there. For the
 * same reason, a column changed here does not reach a table that an earlier run created.
 */
#include "store_schema.h"

#include "database.h"

// Rows that belong to a user are declared to go when the user's row is deleted. SQLite enforces
// this per connection, when its foreign_keys setting is on.
void createSchema(Connection& connection) {
  // Several rules rest on constraints: a balance update that would go below zero fails, addresses
  // that differ only in the case of ASCII letters count as one e-mail, and a purpose and address
  // pair holds one code at a time. Many users may lack a username, since UNIQUE lets NULL repeat.
  connection.exec(R"sql(
CREATE TABLE IF NOT EXISTS users(
  id INTEGER PRIMARY KEY,
  email TEXT NOT NULL UNIQUE COLLATE NOCASE,
  password_hash TEXT NOT NULL,
  username TEXT UNIQUE COLLATE NOCASE,
  account_status TEXT NOT NULL DEFAULT 'enabled',
  deleted_at INTEGER,
  created_at INTEGER NOT NULL);
-- Account settings as the session record shows them: a type and a text or numeric value.
CREATE TABLE IF NOT EXISTS parameters(
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  type TEXT NOT NULL,
  text_value TEXT,
  num_value REAL,
  PRIMARY KEY(user_id, name));
-- Only a digest of each cookie is kept.
CREATE TABLE IF NOT EXISTS sessions(
  token_hash TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  created_at INTEGER NOT NULL,
  last_seen INTEGER NOT NULL,
  expired INTEGER NOT NULL DEFAULT 0,
  failed_resumes INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions(user_id);
-- E-mailed one-time codes, one per purpose and address.
CREATE TABLE IF NOT EXISTS codes(
  purpose TEXT NOT NULL,
  email TEXT NOT NULL COLLATE NOCASE,
  code_hash TEXT NOT NULL,
  expires_at INTEGER NOT NULL,
  sent_at INTEGER NOT NULL,
  attempts INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(purpose, email));
-- A confirmed sign-up address waiting for its password, found by the cookie of that step.
CREATE TABLE IF NOT EXISTS signups(
  cookie_hash TEXT PRIMARY KEY,
  email TEXT NOT NULL COLLATE NOCASE,
  expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS addresses(
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  family TEXT NOT NULL,
  address TEXT NOT NULL UNIQUE,
  PRIMARY KEY(user_id, family));
CREATE TABLE IF NOT EXISTS balances(
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  coin TEXT NOT NULL,
  atoms INTEGER NOT NULL CHECK(atoms >= 0),
  PRIMARY KEY(user_id, coin));
CREATE TABLE IF NOT EXISTS transactions(
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  coin TEXT NOT NULL,
  trid TEXT NOT NULL,
  from_address TEXT NOT NULL,
  to_address TEXT NOT NULL,
  time INTEGER NOT NULL,
  amount_atoms INTEGER NOT NULL,
  fee_atoms INTEGER NOT NULL,
  category TEXT NOT NULL,
  kind TEXT NOT NULL,
  counterpart TEXT NOT NULL DEFAULT '',
  confirmed_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS transactions_by_user ON transactions(user_id, coin, time);
)sql");
}
