#include "datamanager/vantrel/store/vantrel_device_store.h"

#include "common/clock.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

VantrelDeviceRecord readVantrelDeviceRow(const Statement& row) {
  return {row.text(0), row.text(1), row.holds(2, 1)};
}

}  // namespace

void createVantrelDeviceTable(Connection& db, bool& error) {
  executeAll(db, error,
             {"CREATE TABLE vidv (sn TEXT NOT NULL,mod TEXT NOT NULL,lkd INTEGER NOT NULL,ct INTEGER NOT NULL,"
              "ut INTEGER NOT NULL,PRIMARY KEY (sn, mod))",
              "CREATE INDEX idx_vidv_lkd ON vidv (lkd)"});
}

VantrelDeviceRecord selectVantrelDevice(Connection& db, bool& error, std::string_view sn, std::string_view mod) {
  return selectOne(db, error, readVantrelDeviceRow, "SELECT sn, mod, lkd FROM vidv WHERE sn = ? AND mod = ?",
                   {sn, mod});
}

std::vector<VantrelDeviceRecord> selectLinkedVantrelDevices(Connection& db, bool& error) {
  return selectAll(db, error, readVantrelDeviceRow, "SELECT sn, mod, lkd FROM vidv WHERE lkd = 1");
}

void insertVantrelDevice(Connection& db, bool& error, const VantrelDeviceRecord& device) {
  const int64_t now = nowMillis();
  execute(db, error, "INSERT INTO vidv (sn, mod, lkd, ct, ut) VALUES (?, ?, ?, ?, ?)",
          {device.sn, device.mod, device.lkd ? 1 : 0, now, now});
}

void updateVantrelDevice(Connection& db, bool& error, const VantrelDeviceRecord& device) {
  execute(db, error, "UPDATE vidv SET lkd = ?, ut = ? WHERE sn = ? AND mod = ?",
          {device.lkd ? 1 : 0, nowMillis(), device.sn, device.mod});
}

void deleteVantrelDevice(Connection& db, bool& error, std::string_view sn, std::string_view mod) {
  execute(db, error, "DELETE FROM vidv WHERE sn = ? AND mod = ?", {sn, mod});
}

}  // namespace qvx
