#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "common/failure.h"

struct sqlite3;

namespace qvx {

enum class Access { ReadOnly, ReadWrite, Create };

/// One call's own connection, with SQLite's defaults: no pragma and no busy timeout, so whatever meets another
/// connection's lock fails at once with "database is locked".
class Connection {
 public:
  /// Raises `failure` followed by SQLite's message.
  Connection(const std::string& path, Access access, std::string_view failure);

  /// For a method that has more to do when its database work is done. Otherwise the destructor closes.
  void close() { handle_.reset(); }

  /// What SQLite says about the latest statement.
  std::string message() const;

  /// The low 32 bits, which is all that the host's ids hold.
  int32_t lastInsertId() const;

  /// False once SQLite has rolled a transaction back by itself, as it does after some failures.
  bool inTransaction() const;

  sqlite3* handle() const { return handle_.get(); }

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

/// qvx.dat and qvxvi.dat in the data folder. Both raise a Failure when they cannot be opened.
Connection openData(Access access);
Connection openVantrelData(Access access);

/// For a store operation that has just set its error flag: the message, a colon, a space and SQLite's own words.
template <typename... Args>
Failure dataFailure(const Connection& db, fmt::format_string<Args...> message, Args&&... args) {
  return Failure("{}: {}", fmt::format(message, std::forward<Args>(args)...), db.message());
}

}  // namespace qvx
