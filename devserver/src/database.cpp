/*
 * Wraps SQLite's handles in objects that release them on destruction and turns error codes into
 * DatabaseError. Database::connect lends a pooled Connection through a Lease, the Connection
 * prepares Statements, and a Transaction brackets the changes made on it. Declare statements and
 * transactions after their lease, so that they end before the connection goes back to the pool for
 * another thread.
 */
#include "database.h"

namespace {

// Without a handle there is no stored message, so the text for the bare result code is used.
void ensure(int rc, sqlite3* db, std::string_view what) {
  if (rc != SQLITE_OK)
    throw DatabaseError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}

} // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  ensure(sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr), db, "prepare");
}

Statement::~Statement() {
  sqlite3_finalize(stmt_);
}

// Parameter indexes start at 1, whereas the column numbers of the reading methods start at 0.
Statement& Statement::bind(int index, std::int64_t value) {
  ensure(sqlite3_bind_int64(stmt_, index, value), db_, "bind");
  return *this;
}

Statement& Statement::bind(int index, double value) {
  ensure(sqlite3_bind_double(stmt_, index, value), db_, "bind");
  return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the viewed text may be gone before
  // the statement runs.
  ensure(sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT), db_, "bind");
  return *this;
}

Statement& Statement::bind(int index, std::nullptr_t) {
  ensure(sqlite3_bind_null(stmt_, index), db_, "bind");
  return *this;
}

Statement& Statement::bind(int index, const std::optional<std::string>& value) {
  return value ? bind(index, std::string_view(*value)) : bind(index, nullptr);
}

bool Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW)
    return true;
  if (rc == SQLITE_DONE)
    return false;
  throw DatabaseError(std::string("step: ") + sqlite3_errmsg(db_));
}

void Statement::run() {
  while (step()) {
  }
  // A reset keeps the bindings: a parameter that is not bound again keeps its value in the next
  // run.
  sqlite3_reset(stmt_); // ready to run again with new bindings
}

std::int64_t Statement::integer(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

double Statement::real(int column) const {
  return sqlite3_column_double(stmt_, column);
}

// The text is fetched before its length because the fetch may convert the value and change its
// size. NULL reads as an empty text here; optionalText keeps the two apart.
std::string Statement::text(int column) const {
  const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

std::optional<std::string> Statement::optionalText(int column) const {
  if (isNull(column))
    return std::nullopt;
  return text(column);
}

bool Statement::isNull(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

Connection::Connection(const std::filesystem::path& file) {
  // NOMUTEX leaves out SQLite's own locking, so a connection may serve only one thread at a time.
  // The pool sees to that by taking a lent connection out of idle_.
  const int rc =
      sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    // A failed open can still leave a handle, which holds the message and must be closed here: the
    // destructor does not run when the constructor throws.
    sqlite3_close(db_);
    throw DatabaseError("open " + file.string() + ": " + message);
  }
  // A statement that meets another connection's lock keeps trying for up to 10 seconds before it
  // fails.
  sqlite3_busy_timeout(db_, 10000);
  // foreign_keys and synchronous apply to one connection only, so each new one sets them.
  exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
}

Connection::~Connection() {
  sqlite3_close(db_);
}

void Connection::finishStatements() {
  for (sqlite3_stmt* statement = sqlite3_next_stmt(db_, nullptr); statement;
       statement = sqlite3_next_stmt(db_, statement))
    if (sqlite3_stmt_busy(statement))
      sqlite3_reset(statement);
}

void Connection::exec(std::string_view sql) {
  char* error = nullptr;
  const std::string text(sql);
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw DatabaseError("exec: " + message);
  }
}

Transaction::Transaction(Connection& connection, Kind kind) : connection_(connection) {
  connection_.exec(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
  if (open_) {
    try {
      connection_.exec("ROLLBACK");
    } catch (const DatabaseError&) {
      // The connection already rolled back (for instance after a failed COMMIT).
    }
  }
}

void Transaction::commit() {
  connection_.finishStatements();
  connection_.exec("COMMIT");
  // Reached only when COMMIT succeeded; after an exception open_ stays true and the destructor
  // rolls back.
  open_ = false;
}

Database::Database(std::filesystem::path file) : file_(std::move(file)) {}

// Takes the connection returned last, or opens a new one when none is idle, so the pool grows to
// the highest number of leases held at once. The file is opened outside the lock, so a slow open
// does not hold up other threads.
Database::Lease Database::connect() {
  {
    std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
      auto connection = std::move(idle_.back());
      idle_.pop_back();
      return Lease(*this, std::move(connection));
    }
  }
  return Lease(*this, std::make_unique<Connection>(file_));
}

void Database::giveBack(std::unique_ptr<Connection> connection) {
  std::lock_guard lock(mutex_);
  idle_.push_back(std::move(connection));
}
