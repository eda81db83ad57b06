#include "datamanager/catalogue/store/package_store.h"

#include "common/clock.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

PackageRecord readPackageRow(const Statement& row) {
  return {row.int32(0), row.text(1)};
}

}  // namespace

void createPackageTable(Connection& db, bool& error) {
  execute(db, error,
          "CREATE TABLE pkg (id INTEGER PRIMARY KEY AUTOINCREMENT,nm TEXT NOT NULL,ct INTEGER NOT NULL,UNIQUE (nm))");
}

PackageRecord selectPackageByName(Connection& db, bool& error, std::string_view nm) {
  return selectOne(db, error, readPackageRow, "SELECT id, nm FROM pkg WHERE nm = ?", {nm});
}

PackageRecord selectPackageById(Connection& db, bool& error, int32_t id) {
  return selectOne(db, error, readPackageRow, "SELECT id, nm FROM pkg WHERE id = ?", {id});
}

std::vector<PackageRecord> selectPackagesHavingApkRevisions(Connection& db, bool& error) {
  return selectAll(db, error, readPackageRow,
                   "SELECT id, nm FROM pkg WHERE id IN (SELECT pkgid FROM apkrev GROUP BY pkgid) ORDER BY id");
}

void insertPackage(Connection& db, bool& error, PackageRecord& package) {
  if (execute(db, error, "INSERT INTO pkg (nm, ct) VALUES (?, ?)", {package.nm, nowMillis()})) {
    package.id = db.lastInsertId();
  }
}

void deletePackageById(Connection& db, bool& error, int32_t id) {
  execute(db, error, "DELETE FROM pkg WHERE id = ?", {id});
}

}  // namespace qvx
