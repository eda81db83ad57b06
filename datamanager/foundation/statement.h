#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "datamanager/foundation/database.h"

struct sqlite3_stmt;

/// What the table stores are made of. A store operation neither logs nor raises: when a prepare, a bind or a step
/// fails, it sets the caller's `error`, which it never clears, and the connection's message says why. A look-up that
/// finds nothing answers a default record, so callers test the flag first and the record's key second.
namespace qvx {

/// The values of a statement's parameters, in order. An unsigned value is stored by its bit pattern.
using SqlValue = std::variant<int32_t, int64_t, uint64_t, std::string_view>;
using SqlValues = std::initializer_list<SqlValue>;

/// A prepared statement with its values bound. After its first failure it has no more rows and is not done.
class Statement {
 public:
  Statement(Connection& db, std::string_view sql, SqlValues values);

  bool nextRow();

  /// Whether it has run to its end.
  bool done() const;

  /// Columns of the current row. NULL reads as 0 or as the empty text, and a text ends at its first NUL byte.
  int32_t int32(int column) const;
  int64_t int64(int column) const;
  uint64_t uint64(int column) const { return static_cast<uint64_t>(int64(column)); }
  std::string text(int column) const;

  /// Whether the column holds this very integer, as a comparison in SQL would find; not a value that reads as it.
  bool holds(int column, int64_t number) const;

 private:
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
  int status_;
};

template <typename Record>
using RowReader = Record (&)(const Statement& row);

/// Runs a statement that has no rows. True when it succeeded.
bool execute(Connection& db, bool& error, std::string_view sql, SqlValues values = {});

/// For a write outside a transaction whose WHERE clause repeats the caller's check. True when it changed a row.
bool executeIfMatching(Connection& db, bool& error, std::string_view sql, SqlValues values);

/// Runs them in order, up to the first that fails.
void executeAll(Connection& db, bool& error, std::initializer_list<std::string_view> statements);

/// A second row is an error.
template <typename Record>
Record selectOne(Connection& db, bool& error, RowReader<Record> readRow, std::string_view sql, SqlValues values) {
  Statement statement(db, sql, values);
  Record record{};
  if (statement.nextRow()) {
    record = readRow(statement);
    statement.nextRow();
  }
  if (!statement.done()) error = true;
  return record;
}

template <template <typename...> typename Sequence = std::vector, typename Record>
Sequence<Record> selectAll(Connection& db, bool& error, RowReader<Record> readRow, std::string_view sql,
                           SqlValues values = {}) {
  Statement statement(db, sql, values);
  Sequence<Record> records;
  while (statement.nextRow()) records.push_back(readRow(statement));
  if (!statement.done()) error = true;
  return records;
}

/// For a count or an id. No row reads as 0.
int32_t selectInt(Connection& db, bool& error, std::string_view sql, SqlValues values);
std::vector<int32_t> selectInts(Connection& db, bool& error, std::string_view sql, SqlValues values);

}  // namespace qvx
