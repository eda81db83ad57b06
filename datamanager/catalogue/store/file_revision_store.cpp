#include "datamanager/catalogue/store/file_revision_store.h"

#include "common/clock.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

FileRevisionRecord readFileRevisionRow(const Statement& row) {
  return {row.int32(0), row.int32(1), row.text(2), row.text(3), row.int64(4), row.int64(5)};
}

}  // namespace

void createFileRevisionTable(Connection& db, bool& error) {
  executeAll(db, error,
             {"CREATE TABLE flrev (id INTEGER PRIMARY KEY AUTOINCREMENT,fid INTEGER NOT NULL,ver TEXT NOT NULL,"
              "desc TEXT,ct INTEGER NOT NULL,ut INTEGER NOT NULL,FOREIGN KEY(fid) REFERENCES fl(id))",
              "CREATE INDEX idx_flrev_fid ON flrev (fid)"});
}

FileRevisionRecord selectFileRevisionById(Connection& db, bool& error, int32_t id) {
  return selectOne(db, error, readFileRevisionRow, "SELECT id, fid, ver, desc, ct, ut FROM flrev WHERE id = ?", {id});
}

FileRevisionRecord selectLatestFileRevision(Connection& db, bool& error, int32_t fid) {
  return selectOne(db, error, readFileRevisionRow,
                   "SELECT id, fid, ver, desc, ct, ut FROM flrev WHERE fid = ? ORDER BY id DESC LIMIT 1", {fid});
}

std::vector<FileRevisionRecord> selectFileRevisions(Connection& db, bool& error, int32_t fid) {
  return selectAll(db, error, readFileRevisionRow,
                   "SELECT id, fid, ver, desc, ct, ut FROM flrev WHERE fid = ? ORDER BY ID DESC", {fid});
}

void insertFileRevision(Connection& db, bool& error, FileRevisionRecord& revision) {
  const int64_t now = nowMillis();
  if (execute(db, error, "INSERT INTO flrev (fid, ver, desc, ct, ut) VALUES (?, ?, ?, ?, ?)",
              {revision.fid, revision.ver, revision.desc, now, now})) {
    revision.id = db.lastInsertId();
    revision.ct = revision.ut = now;
  }
}

void deleteFileRevisionById(Connection& db, bool& error, int32_t id) {
  execute(db, error, "DELETE FROM flrev WHERE id = ?", {id});
}

}  // namespace qvx
