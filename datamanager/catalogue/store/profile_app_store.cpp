#include "datamanager/catalogue/store/profile_app_store.h"

#include "common/clock.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

ProfileAppRecord readProfileAppRow(const Statement& row) {
  return {
      .pfrid = row.int32(0),
      .pkgId = row.int32(5),
      .pkgName = row.text(6),
      .apkrid = row.int32(1),
      .ver = row.text(2),
      .vercd = row.int32(3),
      .pmsgtd = row.holds(4, 1),
      .fileId = row.int32(7),
      .fileRevisionId = row.int32(8),
      .fileName = row.text(9),
  };
}

}  // namespace

void createProfileAppTable(Connection& db, bool& error) {
  executeAll(db, error,
             {"CREATE TABLE pfaps (pfrid INTEGER NOT NULL,apkrid INTEGER NOT NULL,pmsgtd INTEGER NOT NULL,"
              "ct INTEGER NOT NULL,ut INTEGER NOT NULL,"
              "FOREIGN KEY(pfrid) REFERENCES pfrev (id),FOREIGN KEY(apkrid) REFERENCES apkrev (id))",
              "CREATE INDEX idx_pfaps_pfrid ON pfaps (pfrid)", "CREATE INDEX idx_pfaps_apkrid ON pfaps (apkrid)"});
}

std::vector<ProfileAppRecord> selectProfileApps(Connection& db, bool& error, int32_t pfrid) {
  return selectAll(db, error, readProfileAppRow,
                   "SELECT pfaps.pfrid, pfaps.apkrid, apkrev.ver, apkrev.vercd, pfaps.pmsgtd, pkg.id, pkg.nm, fl.id, "
                   "flrev.id, fl.nm FROM pfaps, apkrev, pkg, flrev, fl WHERE pfaps.apkrid = apkrev.id "
                   "AND apkrev.pkgid = pkg.id AND apkrev.frid = flrev.id AND flrev.fid = fl.id AND pfaps.pfrid = ?",
                   {pfrid});
}

int32_t countProfileApps(Connection& db, bool& error, int32_t pfrid) {
  return selectInt(db, error, "SELECT COUNT(*) FROM pfaps WHERE pfrid = ?", {pfrid});
}

int32_t countProfileAppsOfPackage(Connection& db, bool& error, int32_t pkgid) {
  return selectInt(db, error,
                   "SELECT COUNT(*) FROM pfaps, apkrev, pkg "
                   "WHERE pfaps.apkrid = apkrev.id AND apkrev.pkgid = pkg.id AND pkg.id = ?",
                   {pkgid});
}

void insertProfileApp(Connection& db, bool& error, const ProfileAppLink& link) {
  const int64_t now = nowMillis();
  execute(db, error, "INSERT INTO pfaps (pfrid, apkrid, pmsgtd, ct, ut) VALUES (?, ?, ?, ?, ?)",
          {link.pfrid, link.apkrid, link.pmsgtd ? 1 : 0, now, now});
}

void deleteProfileApps(Connection& db, bool& error, int32_t pfrid) {
  execute(db, error, "DELETE FROM pfaps WHERE pfrid = ?", {pfrid});
}

}  // namespace qvx
