#include "datamanager/foundation/schema.h"

#include <algorithm>

#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

std::string readColumnName(const Statement& row) {
  return row.text(1);
}

}  // namespace

bool tableExists(Connection& db, bool& error, std::string_view table) {
  return selectInt(db, error, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {table}) > 0;
}

bool columnExists(Connection& db, bool& error, std::string_view table, std::string_view column) {
  const auto columns = selectAll(db, error, readColumnName, fmt::format("PRAGMA table_info({});", table));
  return std::ranges::find(columns, column) != columns.end();
}

bool indexExists(Connection& db, bool& error, std::string_view table, std::string_view index) {
  return selectInt(db, error, "SELECT count(*) FROM sqlite_master WHERE type='index' AND tbl_name = ? AND name = ?",
                   {table, index}) > 0;
}

}  // namespace qvx
