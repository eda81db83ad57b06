#include "datamanager/catalogue/store/profile_file_store.h"

#include "common/clock.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

ProfileFileRecord readProfileFileRow(const Statement& row) {
  return {.frid = row.int32(0), .ver = row.text(2), .fid = row.int32(1), .tp = row.int32(3), .nm = row.text(4)};
}

}  // namespace

void createProfileFileTable(Connection& db, bool& error) {
  executeAll(db, error,
             {"CREATE TABLE pffls (pfrid INTEGER NOT NULL,frid INTEGER NOT NULL,ct INTEGER NOT NULL,"
              "ut INTEGER NOT NULL,FOREIGN KEY(pfrid) REFERENCES pfrev(id),FOREIGN KEY(frid) REFERENCES flrev(id))",
              "CREATE INDEX idx_pffls_pfrid ON pffls (pfrid)", "CREATE INDEX idx_pffls_frid ON pffls (frid)"});
}

std::vector<ProfileFileRecord> selectProfileFiles(Connection& db, bool& error, int32_t pfrid) {
  return selectAll(db, error, readProfileFileRow,
                   "SELECT flrev.id frid, flrev.fid fid, flrev.ver frver, fl.tp ftp, fl.nm fnm FROM pffls "
                   "INNER JOIN flrev ON pffls.frid = flrev.id INNER JOIN fl ON flrev.fid = fl.id WHERE pffls.pfrid = ?",
                   {pfrid});
}

int32_t countProfileFiles(Connection& db, bool& error, int32_t pfrid) {
  return selectInt(db, error, "SELECT COUNT(*) FROM pffls WHERE pfrid = ?", {pfrid});
}

int32_t countProfileFilesOfFile(Connection& db, bool& error, int32_t fid) {
  return selectInt(db, error,
                   "SELECT COUNT(*) FROM pffls "
                   "INNER JOIN flrev ON pffls.frid = flrev.id INNER JOIN fl ON flrev.fid = fl.id WHERE fl.id = ?",
                   {fid});
}

void insertProfileFile(Connection& db, bool& error, ProfileFileLink& link) {
  const int64_t now = nowMillis();
  if (execute(db, error, "INSERT INTO pffls (pfrid, frid, ct, ut) VALUES (?, ?, ?, ?)",
              {link.pfrid, link.frid, now, now})) {
    link.ct = link.ut = now;
  }
}

void deleteProfileFiles(Connection& db, bool& error, int32_t pfrid) {
  execute(db, error, "DELETE FROM pffls WHERE pfrid = ?", {pfrid});
}

}  // namespace qvx
