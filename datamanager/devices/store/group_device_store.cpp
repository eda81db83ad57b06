#include "datamanager/devices/store/group_device_store.h"

#include "common/clock.h"
#include "datamanager/devices/store/device_store.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

GroupDeviceRecord readGroupDeviceRow(const Statement& row) {
  return {row.int32(0), row.int32(1)};
}

}  // namespace

void createGroupDeviceTable(Connection& db, bool& error) {
  executeAll(db, error,
             {"CREATE TABLE gpdvs (gpid INTEGER NOT NULL,did INTEGER NOT NULL,ct INTEGER NOT NULL,ut INTEGER NOT NULL,"
              "UNIQUE (gpid, did),FOREIGN KEY(gpid) REFERENCES gp(id),FOREIGN KEY(did) REFERENCES dv(id))",
              "CREATE INDEX idx_gpdvs_gpid ON gpdvs (gpid)", "CREATE INDEX idx_gpdvs_did ON gpdvs (did)"});
}

bool isDeviceGrouped(Connection& db, bool& error, int32_t did) {
  return selectInt(db, error, "SELECT gpid FROM gpdvs WHERE did = ? LIMIT 1", {did}) > 0;
}

int32_t countGroupDevices(Connection& db, bool& error, int32_t gpid) {
  return selectInt(db, error, "SELECT COUNT(*) FROM gpdvs WHERE gpid = ?", {gpid});
}

std::vector<GroupDeviceRecord> selectAllGroupDevices(Connection& db, bool& error) {
  return selectAll(db, error, readGroupDeviceRow, "SELECT gpid, did FROM gpdvs");
}

std::vector<int32_t> selectGroupIdsOfDevice(Connection& db, bool& error, int32_t did) {
  return selectInts(db, error, "SELECT gpid FROM gpdvs WHERE did = ?", {did});
}

std::vector<int32_t> selectDeviceIdsOfGroup(Connection& db, bool& error, int32_t gpid) {
  return selectInts(db, error, "SELECT did FROM gpdvs WHERE gpid = ?", {gpid});
}

std::vector<int32_t> selectNonGroupedDeviceIds(Connection& db, bool& error) {
  return selectInts(db, error,
                    "SELECT dv.id FROM dv LEFT JOIN gpdvs ON dv.id = gpdvs.did "
                    "WHERE gpdvs.gpid IS NULL AND dv.stat != ? AND dv.stat != ? GROUP BY dv.id",
                    {DeviceStatus::Unenrolled, DeviceStatus::Excluded});
}

void insertGroupDevice(Connection& db, bool& error, const GroupDeviceRecord& member) {
  const int64_t now = nowMillis();
  execute(db, error, "INSERT INTO gpdvs (gpid, did, ct, ut) VALUES (?, ?, ?, ?)", {member.gpid, member.did, now, now});
}

void deleteGroupDevicesOfGroup(Connection& db, bool& error, int32_t gpid) {
  execute(db, error, "DELETE FROM gpdvs WHERE gpid = ?", {gpid});
}

void deleteGroupDevicesOfDevice(Connection& db, bool& error, int32_t did) {
  execute(db, error, "DELETE FROM gpdvs WHERE did = ?", {did});
}

}  // namespace qvx
