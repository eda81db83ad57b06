#include "datamanager/devices/store/group_store.h"

#include "common/clock.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

GroupRecord readGroupRow(const Statement& row) {
  return {row.int32(0), row.text(1), row.int64(2)};
}

}  // namespace

void createGroupTable(Connection& db, bool& error) {
  execute(db, error,
          "CREATE TABLE gp (id INTEGER PRIMARY KEY AUTOINCREMENT,nm TEXT NOT NULL,ct INTEGER NOT NULL,"
          "ut INTEGER NOT NULL,UNIQUE (nm))");
}

GroupRecord selectGroupByName(Connection& db, bool& error, std::string_view nm) {
  return selectOne(db, error, readGroupRow, "SELECT id, nm, ut FROM gp WHERE nm = ?", {nm});
}

GroupRecord selectGroupById(Connection& db, bool& error, int32_t id) {
  return selectOne(db, error, readGroupRow, "SELECT id, nm, ut FROM gp WHERE id = ?", {id});
}

std::vector<GroupRecord> selectAllGroups(Connection& db, bool& error) {
  return selectAll(db, error, readGroupRow, "SELECT id, nm, ut FROM gp ORDER BY id");
}

void insertGroup(Connection& db, bool& error, GroupRecord& group) {
  const int64_t now = nowMillis();
  if (execute(db, error, "INSERT INTO gp (nm, ct, ut) VALUES (?, ?, ?)", {group.nm, now, now})) {
    group.id = db.lastInsertId();
  }
}

bool deleteGroupById(Connection& db, bool& error, int32_t id) {
  return executeIfMatching(db, error,
                           "DELETE FROM gp WHERE id = ? AND NOT EXISTS (SELECT 1 FROM gpdvs WHERE gpid = gp.id)", {id});
}

}  // namespace qvx
