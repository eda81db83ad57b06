#include "datamanager/catalogue/store/profile_app_list_store.h"

#include "common/clock.h"
#include "datamanager/catalogue/store/app_list_app_store.h"
#include "datamanager/catalogue/store/app_list_store.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

ProfileAppListRecord readProfileAppListRow(const Statement& row) {
  return {row.int32(0), row.int32(1), row.text(2), row.int64(3)};
}

}  // namespace

void createProfileAppListTable(Connection& db, bool& error) {
  executeAll(db, error,
             {"CREATE TABLE pfals (pfrid INTEGER NOT NULL,alid INTEGER NOT NULL,ct INTEGER NOT NULL,"
              "ut INTEGER NOT NULL,UNIQUE (pfrid, alid),"
              "FOREIGN KEY(pfrid) REFERENCES pfrev(id),FOREIGN KEY(alid) REFERENCES al(id))",
              "CREATE INDEX idx_pfals_pfrid ON pfals (pfrid)", "CREATE INDEX idx_pfals_alid ON pfals (alid)"});
}

std::vector<ProfileAppListRecord> selectProfileAppLists(Connection& db, bool& error, int32_t pfrid) {
  // One query after the other: finalizing an outer statement would wipe the message of a failed inner one.
  auto lists = selectAll(db, error, readProfileAppListRow,
                         "SELECT al.id, al.tp, al.nm, al.ut FROM pfals INNER JOIN al ON pfals.alid = al.id "
                         "WHERE pfals.pfrid = ? AND al.tp = ?",
                         {pfrid, blockListType});
  for (ProfileAppListRecord& list : lists) {
    if (error) break;
    for (AppListAppEntry& app : selectAppListApps(db, error, list.alid)) {
      list.packageNames.push_back(std::move(app.packageName));
    }
  }
  return lists;
}

int32_t countProfileAppLists(Connection& db, bool& error, int32_t pfrid) {
  return selectInt(db, error, "SELECT COUNT(*) FROM pfals WHERE pfrid = ?", {pfrid});
}

int32_t countProfileAppListLink(Connection& db, bool& error, int32_t pfrid, int32_t alid) {
  return selectInt(db, error, "SELECT COUNT(*) FROM pfals WHERE pfrid = ? AND alid = ?", {pfrid, alid});
}

int32_t countProfileLinksOfAppList(Connection& db, bool& error, int32_t alid) {
  return selectInt(db, error, "SELECT COUNT(*) FROM pfals INNER JOIN al ON pfals.alid = al.id WHERE al.id = ?", {alid});
}

std::vector<int32_t> selectProfileIdsLinkedToAppList(Connection& db, bool& error, int32_t alid) {
  return selectInts(
      db, error,
      "SELECT pfrev.pfid FROM pfals INNER JOIN pfrev ON pfals.pfrid = pfrev.id WHERE alid = ? GROUP BY pfrev.pfid",
      {alid});
}

void insertProfileAppList(Connection& db, bool& error, const ProfileAppListLink& link) {
  const int64_t now = nowMillis();
  execute(db, error, "INSERT INTO pfals (pfrid, alid, ct, ut) VALUES (?, ?, ?, ?)", {link.pfrid, link.alid, now, now});
}

void deleteProfileAppLists(Connection& db, bool& error, int32_t pfrid) {
  execute(db, error, "DELETE FROM pfals WHERE pfrid = ?", {pfrid});
}

}  // namespace qvx
