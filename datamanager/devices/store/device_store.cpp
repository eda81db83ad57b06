#include "datamanager/devices/store/device_store.h"

#include "common/clock.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

std::string selectDevices(std::string_view clause) {
  return fmt::format(
      "SELECT id, mod, sn, osnm, osver, oscb, agver, btcap, wfsig, stat, pfid, cksum, ct, ut, ip, ftsp, als FROM dv {}",
      clause);
}

DeviceRecord readDeviceRow(const Statement& row) {
  return {
      .id = row.int32(0),
      .sn = row.text(2),
      .mod = row.text(1),
      .osnm = row.text(3),
      .osver = row.text(4),
      .oscb = row.text(5),
      .agver = row.text(6),
      .btcap = row.int32(7),
      .wfsig = row.int32(8),
      .stat = row.int32(9),
      .pfid = row.int32(10),
      .cksum = row.text(11),
      .ct = row.int64(12),
      .ut = row.int64(13),
      .ip = row.text(14),
      .ftsp = row.int64(15),
      .als = row.text(16),
  };
}

std::string selectDeviceList(std::string_view clause) {
  return fmt::format(
      "SELECT dv.id, dv.mod, dv.sn, dv.osnm, dv.osver, dv.oscb, dv.agver, dv.btcap, dv.wfsig, dv.stat, dv.pfid, "
      "dv.ut, dv.ip, dv.ftsp, pf.nm pfnm, dv.als FROM dv LEFT JOIN pf ON dv.pfid = pf.id {}",
      clause);
}

DeviceJSSource readDeviceJSRow(const Statement& row) {
  DeviceJSSource device{
      .id = row.int32(0),
      .sn = row.text(2),
      .mod = row.text(1),
      .osnm = row.text(3),
      .osver = row.text(4),
      .oscb = row.text(5),
      .agver = row.text(6),
      .btcap = row.int32(7),
      .wfsig = row.int32(8),
      .stat = row.int32(9),
      .pfid = row.int32(10),
      .pfnm = row.text(14),
      .ut = row.int64(11),
      .ip = row.text(12),
      .als = row.text(15),
  };
  device.remoteControlSupported = (row.int64(13) & remoteControlFeature) != 0 && !device.ip.empty();
  return device;
}

}  // namespace

void createDeviceTable(Connection& db, bool& error) {
  executeAll(db, error,
             {"CREATE TABLE dv (id INTEGER PRIMARY KEY AUTOINCREMENT,mod TEXT NOT NULL,sn TEXT NOT NULL,"
              "osnm TEXT NOT NULL,osver TEXT NOT NULL,oscb TEXT NOT NULL,agver TEXT NOT NULL,btcap INTEGER NOT NULL,"
              "wfsig INTEGER NOT NULL,stat INTEGER NOT NULL,pfid INTEGER NOT NULL,cksum TEXT NOT NULL,"
              "ct INTEGER NOT NULL,ut INTEGER NOT NULL,ip TEXT NOT NULL DEFAULT '',ftsp INTEGER NOT NULL DEFAULT 0,"
              "als TEXT NOT NULL DEFAULT '',UNIQUE (mod, sn),FOREIGN KEY(pfid) REFERENCES pf(id))",
              "CREATE INDEX idx_dv_pfid ON dv (pfid)"});
}

void addDeviceIpColumn(Connection& db, bool& error) {
  execute(db, error, "ALTER TABLE dv ADD COLUMN ip TEXT NOT NULL DEFAULT '';");
}

void addDeviceFeatureSupportColumn(Connection& db, bool& error) {
  execute(db, error, "ALTER TABLE dv ADD COLUMN ftsp INTEGER NOT NULL DEFAULT 0;");
}

void addDeviceAliasColumn(Connection& db, bool& error) {
  execute(db, error, "ALTER TABLE dv ADD COLUMN als TEXT NOT NULL DEFAULT '';");
}

void fillEmptyDeviceAliases(Connection& db, bool& error) {
  execute(db, error, "UPDATE dv SET als = mod WHERE als = ''");
}

void resetConnectedDevices(Connection& db, bool& error) {
  execute(db, error,
          fmt::format("UPDATE dv SET stat = {} WHERE stat = {}", DeviceStatus::NotConnected, DeviceStatus::Connected));
}

bool deviceExists(Connection& db, bool& error, int32_t id) {
  return selectInt(db, error, "SELECT id FROM dv WHERE id = ?", {id}) > 0;
}

bool activeDeviceExists(Connection& db, bool& error, int32_t id) {
  return selectInt(db, error, "SELECT id FROM dv WHERE id = ? AND stat != ? AND stat != ?",
                   {id, DeviceStatus::Unenrolled, DeviceStatus::Excluded}) > 0;
}

DeviceRecord selectDeviceByModelAndSerial(Connection& db, bool& error, std::string_view mod, std::string_view sn) {
  return selectOne(db, error, readDeviceRow, selectDevices("WHERE mod = ? AND sn = ?"), {mod, sn});
}

DeviceRecord selectDeviceById(Connection& db, bool& error, int32_t id) {
  return selectOne(db, error, readDeviceRow, selectDevices("WHERE id = ?"), {id});
}

DeviceJSSource selectDeviceJSById(Connection& db, bool& error, int32_t id) {
  return selectOne(db, error, readDeviceJSRow, selectDeviceList("WHERE dv.id = ?"), {id});
}

std::deque<DeviceRecord> selectAllDevices(Connection& db, bool& error) {
  return selectAll<std::deque>(db, error, readDeviceRow, selectDevices("ORDER BY id"));
}

std::deque<DeviceJSSource> selectAllDeviceJS(Connection& db, bool& error) {
  return selectAll<std::deque>(db, error, readDeviceJSRow, selectDeviceList("ORDER BY dv.id"));
}

int32_t countDevicesOfProfile(Connection& db, bool& error, int32_t pfid) {
  return selectInt(db, error, "SELECT COUNT(*) FROM dv WHERE pfid = ?", {pfid});
}

bool insertDevice(Connection& db, bool& error, DeviceRecord& device) {
  const bool written = executeIfMatching(
      db, error,
      "INSERT INTO dv (mod, sn, osnm, osver, oscb, agver, btcap, wfsig, stat, pfid, cksum, ct, ut, als) "
      "SELECT ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? WHERE EXISTS (SELECT 1 FROM pf WHERE id = ?)",
      {device.mod, device.sn, device.osnm, device.osver, device.oscb, device.agver, device.btcap, device.wfsig,
       device.stat, device.pfid, device.cksum, device.ct, device.ut, device.als, device.pfid});
  if (written) device.id = db.lastInsertId();
  return written;
}

bool updateDeviceEnrollment(Connection& db, bool& error, DeviceRecord& device) {
  const int64_t now = nowMillis();
  const bool written = executeIfMatching(
      db, error,
      "UPDATE dv SET stat = ?, pfid = ?, ut = ? WHERE id = ? AND stat = ? AND EXISTS (SELECT 1 FROM pf WHERE id = ?)",
      {device.stat, device.pfid, now, device.id, DeviceStatus::Unenrolled, device.pfid});
  if (written) device.ut = now;
  return written;
}

bool updateDeviceInfo(Connection& db, bool& error, DeviceRecord& device) {
  const int64_t now = nowMillis();
  const bool written = executeIfMatching(
      db, error,
      "UPDATE dv SET osnm = ?, osver = ?, oscb = ?, agver = ?, btcap = ?, wfsig = ?, stat = ?, ip = ?, "
      "ftsp = ?, ut = ? WHERE id = ? AND stat != ?",
      {device.osnm, device.osver, device.oscb, device.agver, device.btcap, device.wfsig, device.stat, device.ip,
       device.ftsp, now, device.id, DeviceStatus::Unenrolled});
  if (written) device.ut = now;
  return written;
}

void markDeviceUnenrolled(Connection& db, bool& error, DeviceRecord& device) {
  const int64_t now = nowMillis();
  if (execute(db, error,
              fmt::format("UPDATE dv SET stat = {}, pfid = 0, ut = ? WHERE id = ?", DeviceStatus::Unenrolled),
              {now, device.id})) {
    device.stat = DeviceStatus::Unenrolled;
    device.pfid = 0;
    device.ut = now;
  }
}

void setDeviceStatus(Connection& db, bool& error, int32_t id, int32_t stat) {
  execute(db, error, "UPDATE dv SET stat = ?, ut = ? WHERE id = ?", {stat, nowMillis(), id});
}

void updateDeviceAlias(Connection& db, bool& error, int32_t id, std::string_view als) {
  execute(db, error, "UPDATE dv SET als = ?, ut = ? WHERE id = ?", {als, nowMillis(), id});
}

void updateDeviceProfile(Connection& db, bool& error, int32_t id, int32_t pfid) {
  execute(db, error, "UPDATE dv SET pfid = ?, ut = ? WHERE id = ?", {pfid, nowMillis(), id});
}

void deleteDeviceById(Connection& db, bool& error, const DeviceRecord& device) {
  execute(db, error, "DELETE FROM dv WHERE id = ?", {device.id});
}

}  // namespace qvx
