#include "datamanager/catalogue/store/profile_revision_store.h"

#include "common/clock.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

ProfileRevisionRecord readProfileRevisionRow(const Statement& row) {
  return {row.int32(0), row.int32(1), row.text(2), row.int64(3), row.int64(4)};
}

}  // namespace

void createProfileRevisionTable(Connection& db, bool& error) {
  executeAll(db, error,
             {"CREATE TABLE pfrev (id INTEGER PRIMARY KEY AUTOINCREMENT,pfid INTEGER NOT NULL,ver TEXT NOT NULL,"
              "ct INTEGER NOT NULL,ut INTEGER NOT NULL,FOREIGN KEY(pfid) REFERENCES pf(id))",
              "CREATE INDEX idx_pfrev_pfid ON pfrev (pfid)"});
}

ProfileRevisionRecord selectLatestProfileRevision(Connection& db, bool& error, int32_t pfid) {
  return selectOne(db, error, readProfileRevisionRow,
                   "SELECT id, pfid, ver, ct, ut FROM pfrev WHERE pfid = ? ORDER BY id DESC LIMIT 1", {pfid});
}

ProfileRevisionRecord selectProfileRevisionById(Connection& db, bool& error, int32_t id) {
  return selectOne(db, error, readProfileRevisionRow, "SELECT id, pfid, ver, ct, ut FROM pfrev WHERE id = ?", {id});
}

std::vector<ProfileRevisionRecord> selectProfileRevisions(Connection& db, bool& error, int32_t pfid) {
  return selectAll(db, error, readProfileRevisionRow,
                   "SELECT id, pfid, ver, ct, ut FROM pfrev WHERE pfid = ? ORDER BY ID", {pfid});
}

void insertProfileRevision(Connection& db, bool& error, ProfileRevisionRecord& revision) {
  const int64_t now = nowMillis();
  if (execute(db, error, "INSERT INTO pfrev (pfid, ver, ct, ut) VALUES (?, ?, ?, ?)",
              {revision.pfid, revision.ver, now, now})) {
    revision.id = db.lastInsertId();
    revision.ct = revision.ut = now;
  }
}

void deleteProfileRevision(Connection& db, bool& error, int32_t id) {
  execute(db, error, "DELETE FROM pfrev WHERE id = ?", {id});
}

}  // namespace qvx
