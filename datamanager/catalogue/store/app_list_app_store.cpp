#include "datamanager/catalogue/store/app_list_app_store.h"

#include "common/clock.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

AppListAppEntry readAppListAppRow(const Statement& row) {
  return {row.text(0), row.text(1)};
}

}  // namespace

void createAppListAppTable(Connection& db, bool& error) {
  executeAll(db, error,
             {"CREATE TABLE alaps (alid INTEGER NOT NULL,pkgid INTEGER NOT NULL,nm TEXT NOT NULL,ct INTEGER NOT NULL,"
              "ut INTEGER NOT NULL,UNIQUE (alid, pkgid),"
              "FOREIGN KEY(alid) REFERENCES al (id),FOREIGN KEY(pkgid) REFERENCES pkg (id))",
              "CREATE INDEX idx_alaps_alid ON alaps (alid)", "CREATE INDEX idx_alaps_pkgid ON alaps (pkgid)"});
}

std::vector<AppListAppEntry> selectAppListApps(Connection& db, bool& error, int32_t alid) {
  return selectAll(db, error, readAppListAppRow,
                   "SELECT pkg.nm, alaps.nm FROM alaps INNER JOIN pkg ON alaps.pkgid = pkg.id WHERE alaps.alid = ?",
                   {alid});
}

int32_t countAppListApps(Connection& db, bool& error, int32_t alid) {
  return selectInt(db, error, "SELECT COUNT(*) FROM alaps WHERE alid = ?", {alid});
}

int32_t countAppListAppsOfPackage(Connection& db, bool& error, int32_t pkgid) {
  return selectInt(db, error, "SELECT COUNT(*) FROM alaps WHERE pkgid = ?", {pkgid});
}

void insertAppListApp(Connection& db, bool& error, const AppListAppRecord& app) {
  const int64_t now = nowMillis();
  execute(db, error, "INSERT INTO alaps (alid, pkgid, nm, ct, ut) VALUES (?, ?, ?, ?, ?)",
          {app.alid, app.pkgid, app.nm, now, now});
}

void deleteAppListApps(Connection& db, bool& error, int32_t alid) {
  execute(db, error, "DELETE FROM alaps WHERE alid = ?", {alid});
}

}  // namespace qvx
