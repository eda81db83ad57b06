#include "datamanager/foundation/statement.h"

#include <sqlite3.h>

namespace qvx {
namespace {

struct Binder {
  sqlite3_stmt* statement;
  int index;

  int operator()(int32_t number) const { return sqlite3_bind_int(statement, index, number); }
  int operator()(int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
  int operator()(uint64_t number) const { return (*this)(static_cast<int64_t>(number)); }

  int operator()(std::string_view text) const {
    const char* bytes = text.empty() ? "" : text.data();  // a null pointer would bind NULL
    return sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
};

int32_t readFirstColumn(const Statement& row) {
  return row.int32(0);
}

}  // namespace

Statement::Statement(Connection& db, std::string_view sql, SqlValues values) : handle_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* handle = nullptr;
  status_ = sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &handle, nullptr);
  handle_.reset(handle);

  int index = 0;
  for (const SqlValue& value : values) {
    if (status_ == SQLITE_OK) status_ = std::visit(Binder{handle, ++index}, value);
  }
}

bool Statement::nextRow() {
  if (status_ == SQLITE_OK || status_ == SQLITE_ROW) status_ = sqlite3_step(handle_.get());
  return status_ == SQLITE_ROW;
}

bool Statement::done() const {
  return status_ == SQLITE_DONE;
}

int32_t Statement::int32(int column) const {
  return sqlite3_column_int(handle_.get(), column);
}

int64_t Statement::int64(int column) const {
  return sqlite3_column_int64(handle_.get(), column);
}

std::string Statement::text(int column) const {
  const unsigned char* bytes = sqlite3_column_text(handle_.get(), column);
  return bytes ? reinterpret_cast<const char*>(bytes) : "";
}

bool Statement::holds(int column, int64_t number) const {
  return sqlite3_column_type(handle_.get(), column) == SQLITE_INTEGER && int64(column) == number;
}

bool execute(Connection& db, bool& error, std::string_view sql, SqlValues values) {
  Statement statement(db, sql, values);
  statement.nextRow();
  if (!statement.done()) error = true;
  return statement.done();
}

bool executeIfMatching(Connection& db, bool& error, std::string_view sql, SqlValues values) {
  return execute(db, error, sql, values) && sqlite3_changes(db.handle()) > 0;
}

void executeAll(Connection& db, bool& error, std::initializer_list<std::string_view> statements) {
  for (const std::string_view sql : statements) {
    if (!execute(db, error, sql)) return;
  }
}

int32_t selectInt(Connection& db, bool& error, std::string_view sql, SqlValues values) {
  return selectOne(db, error, readFirstColumn, sql, values);
}

std::vector<int32_t> selectInts(Connection& db, bool& error, std::string_view sql, SqlValues values) {
  return selectAll(db, error, readFirstColumn, sql, values);
}

}  // namespace qvx
