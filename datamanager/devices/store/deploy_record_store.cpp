#include "datamanager/devices/store/deploy_record_store.h"

#include "common/clock.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

DeployRecordRow readDeployRecordRow(const Statement& row) {
  return {row.int32(0), row.int32(1), row.int32(2), row.int32(3), row.int32(4), row.int64(5), row.int64(6)};
}

std::string selectDeviceDeployments(std::string_view clause) {
  return fmt::format(
      "SELECT dv.id did, dv.sn, dv.mod, dv.osnm, dv.osver, dprec.pfrid, dprec.stat, dprec.pgs "
      "FROM dv LEFT JOIN dprec ON dv.id = dprec.did {}",
      clause);
}

DeviceDeployRecordSource readDeviceDeployRecordRow(const Statement& row) {
  return {row.int32(0), row.text(1), row.text(2), row.text(3), row.text(4), row.int32(5), row.int32(6), row.int32(7)};
}

}  // namespace

void createDeployRecordTable(Connection& db, bool& error) {
  executeAll(db, error,
             {"CREATE TABLE dprec (id INTEGER PRIMARY KEY AUTOINCREMENT,did INTEGER NOT NULL,pfrid INTEGER NOT NULL,"
              "stat INTEGER NOT NULL,pgs INTEGER NOT NULL,ct INTEGER NOT NULL,ut INTEGER NOT NULL,UNIQUE (did),"
              "FOREIGN KEY(did) REFERENCES dv(id),FOREIGN KEY(pfrid) REFERENCES pfrev(id))",
              "CREATE INDEX idx_dprec_did ON dprec (did)", "CREATE INDEX idx_dprec_pfrid ON dprec (pfrid)"});
}

DeployRecordRow selectDeployRecordByDeviceId(Connection& db, bool& error, int32_t did) {
  return selectOne(db, error, readDeployRecordRow, "SELECT id, did, pfrid, stat, pgs, ct, ut FROM dprec WHERE did = ?",
                   {did});
}

DeviceDeployRecordSource selectDeviceDeployRecord(Connection& db, bool& error, int32_t deviceId, int32_t profileId) {
  return selectOne(db, error, readDeviceDeployRecordRow, selectDeviceDeployments("WHERE dv.id = ? AND dv.pfid = ?"),
                   {deviceId, profileId});
}

std::vector<DeviceDeployRecordSource> selectDeviceDeployRecordsByProfile(Connection& db, bool& error,
                                                                         int32_t profileId) {
  return selectAll(db, error, readDeviceDeployRecordRow, selectDeviceDeployments("WHERE dv.pfid = ?"), {profileId});
}

void insertDeployRecord(Connection& db, bool& error, DeployRecordRow& record) {
  const int64_t now = nowMillis();
  if (execute(db, error, "INSERT INTO dprec (did, pfrid, stat, pgs, ct, ut) VALUES (?, ?, ?, ?, ?, ?)",
              {record.did, record.pfrid, record.stat, record.pgs, now, now})) {
    record.id = db.lastInsertId();
    record.ct = record.ut = now;
  }
}

void updateDeployRecord(Connection& db, bool& error, DeployRecordRow& record) {
  const int64_t now = nowMillis();
  if (executeIfMatching(db, error,
                        "UPDATE dprec SET pfrid = ?, stat = ?, pgs = ?, ut = ? WHERE id = ? "
                        "AND NOT (pfrid = ? AND stat IN (?, ?))",
                        {record.pfrid, record.stat, record.pgs, now, record.id, record.pfrid,
                         DeploymentStatus::Succeeded, DeploymentStatus::Failed})) {
    record.ut = now;
  }
}

}  // namespace qvx
