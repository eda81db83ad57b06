#include "datamanager/catalogue/store/profile_setting_store.h"

#include "common/clock.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

ProfileSettingRecord readProfileSettingRow(const Statement& row) {
  return {row.int32(0), row.int32(1), row.int32(2), row.text(3)};
}

SerialAndModel readSerialAndModelRow(const Statement& row) {
  return {.sn = row.text(1), .mod = row.text(0)};
}

}  // namespace

void createProfileSettingTable(Connection& db, bool& error) {
  executeAll(db, error,
             {"CREATE TABLE pfsts (pfrid INTEGER NOT NULL,tp INTEGER NOT NULL,stid INTEGER NOT NULL,val TEXT NOT NULL,"
              "ct INTEGER NOT NULL,ut INTEGER NOT NULL,UNIQUE (pfrid, tp, stid),"
              "FOREIGN KEY(pfrid) REFERENCES pfrev(id))",
              "CREATE INDEX idx_pfsts_pfrid ON pfsts (pfrid)", "CREATE INDEX idx_pfsts_pfrid_tp ON pfsts (pfrid, tp)"});
}

std::vector<ProfileSettingRecord> selectProfileSettings(Connection& db, bool& error, int32_t pfrid) {
  return selectAll(db, error, readProfileSettingRow, "SELECT pfrid, tp, stid, val FROM pfsts WHERE pfrid = ?", {pfrid});
}

int32_t countProfileSettings(Connection& db, bool& error, int32_t pfrid) {
  return selectInt(db, error, "SELECT COUNT(*) FROM pfsts WHERE pfrid = ?", {pfrid});
}

std::vector<SerialAndModel> selectNonProxyVantrelDevices(Connection& db, bool& error) {
  return selectAll(db, error, readSerialAndModelRow,
                   "SELECT dv.mod, dv.sn FROM dv WHERE dv.pfid IN ("
                   "SELECT pfrev.pfid FROM pfsts, pfrev WHERE pfsts.pfrid = pfrev.id "
                   "AND pfsts.tp = ? AND pfsts.stid = ? AND pfsts.val = ? AND pfsts.pfrid IN ("
                   "SELECT pfsts.pfrid FROM pfsts WHERE pfsts.tp = ? AND pfsts.stid = ? AND pfsts.val = ?"
                   ") GROUP BY pfrev.pfid)",
                   {VantrelSetting::Group, VantrelSetting::ProxyEnabled, settingOff, VantrelSetting::Group,
                    VantrelSetting::Activated, settingOn});
}

void insertProfileSetting(Connection& db, bool& error, const ProfileSettingRecord& setting) {
  const int64_t now = nowMillis();
  execute(db, error, "INSERT INTO pfsts (pfrid, tp, stid, val, ct, ut) VALUES (?, ?, ?, ?, ?, ?)",
          {setting.pfrid, setting.tp, setting.stid, setting.val, now, now});
}

void deleteProfileSettings(Connection& db, bool& error, int32_t pfrid) {
  execute(db, error, "DELETE FROM pfsts WHERE pfrid = ?", {pfrid});
}

}  // namespace qvx
