#include "datamanager/catalogue/store/file_store.h"

#include "common/clock.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

FileRecord readFileRow(const Statement& row) {
  return {row.int32(0), row.text(1), row.int32(2), row.int64(3), row.int64(4)};
}

}  // namespace

void createFileTable(Connection& db, bool& error) {
  executeAll(db, error,
             {"CREATE TABLE fl (id INTEGER PRIMARY KEY AUTOINCREMENT,tp INTEGER NOT NULL,nm TEXT NOT NULL,"
              "ct INTEGER NOT NULL,ut INTEGER NOT NULL,UNIQUE (tp, nm))",
              "CREATE INDEX idx_fl_tp ON fl (tp)"});
}

std::vector<FileRecord> selectFilesByType(Connection& db, bool& error, int32_t tp) {
  return selectAll(db, error, readFileRow, "SELECT id, nm, tp, ct, ut FROM fl WHERE tp = ? ORDER BY id", {tp});
}

FileRecord selectFileById(Connection& db, bool& error, int32_t id) {
  return selectOne(db, error, readFileRow, "SELECT id, nm, tp, ct, ut FROM fl WHERE id = ?", {id});
}

FileRecord selectFileByTypeAndName(Connection& db, bool& error, int32_t tp, std::string_view nm) {
  return selectOne(db, error, readFileRow, "SELECT id, nm, tp, ct, ut FROM fl WHERE tp = ? AND nm = ?", {tp, nm});
}

void insertFile(Connection& db, bool& error, FileRecord& file) {
  const int64_t now = nowMillis();
  if (execute(db, error, "INSERT INTO fl (nm, tp, ct, ut) VALUES (?, ?, ?, ?)", {file.nm, file.tp, now, now})) {
    file.id = db.lastInsertId();
    file.ct = file.ut = now;
  }
}

void touchFile(Connection& db, bool& error, FileRecord& file) {
  const int64_t now = nowMillis();
  if (execute(db, error, "UPDATE fl SET ut = ? WHERE id = ?", {now, file.id})) file.ut = now;
}

void deleteFileById(Connection& db, bool& error, int32_t id) {
  execute(db, error, "DELETE FROM fl WHERE id = ?", {id});
}

}  // namespace qvx
