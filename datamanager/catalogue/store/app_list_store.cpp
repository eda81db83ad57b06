#include "datamanager/catalogue/store/app_list_store.h"

#include "common/clock.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

AppListRecord readAppListRow(const Statement& row) {
  return {row.int32(0), row.text(1), row.int32(2), row.int64(3)};
}

}  // namespace

void createAppListTable(Connection& db, bool& error) {
  executeAll(db, error,
             {"CREATE TABLE al (id INTEGER PRIMARY KEY AUTOINCREMENT,nm TEXT NOT NULL,tp INTEGER NOT NULL,"
              "ct INTEGER NOT NULL,ut INTEGER NOT NULL,UNIQUE (nm))",
              "CREATE INDEX idx_al_tp ON al (tp)"});
}

AppListRecord selectAppListByNameAndType(Connection& db, bool& error, std::string_view nm, int32_t tp) {
  return selectOne(db, error, readAppListRow, "SELECT id, nm, tp, ut FROM al WHERE nm = ? AND tp = ?", {nm, tp});
}

AppListRecord selectAppListByIdAndType(Connection& db, bool& error, int32_t id, int32_t tp) {
  return selectOne(db, error, readAppListRow, "SELECT id, nm, tp, ut FROM al WHERE id = ? AND tp = ?", {id, tp});
}

std::vector<AppListRecord> selectAppListsByType(Connection& db, bool& error, int32_t tp) {
  return selectAll(db, error, readAppListRow, "SELECT id, nm, tp, ut FROM al WHERE tp = ? ORDER BY id", {tp});
}

void insertAppList(Connection& db, bool& error, AppListRecord& list) {
  const int64_t now = nowMillis();
  if (execute(db, error, "INSERT INTO al (nm, tp, ct, ut) VALUES (?, ?, ?, ?)", {list.nm, list.tp, now, now})) {
    list.id = db.lastInsertId();
    list.ut = now;
  }
}

void touchAppList(Connection& db, bool& error, int32_t id) {
  execute(db, error, "UPDATE al SET ut = ? WHERE id = ?", {nowMillis(), id});
}

void deleteAppListById(Connection& db, bool& error, int32_t id) {
  execute(db, error, "DELETE FROM al WHERE id = ?", {id});
}

}  // namespace qvx
