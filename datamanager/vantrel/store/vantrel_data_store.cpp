#include "datamanager/vantrel/store/vantrel_data_store.h"

#include "common/clock.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

VantrelDataRecord readVantrelDataRow(const Statement& row) {
  return {row.int64(0), row.text(1),   row.text(2),  row.uint64(3), row.int32(4), row.text(5),
          row.text(6),  row.uint64(7), row.int32(8), row.uint64(9), row.text(10)};
}

}  // namespace

void createVantrelDataTable(Connection& db, bool& error) {
  executeAll(db, error,
             {"CREATE TABLE vidt (id INTEGER PRIMARY KEY AUTOINCREMENT,sn TEXT NOT NULL,mod TEXT NOT NULL,"
              "dtrqid INTEGER NOT NULL,dtrqmt INTEGER NOT NULL,dtrqdttp TEXT NOT NULL,dtrqdt TEXT NOT NULL,"
              "dtrqts INTEGER NOT NULL,env INTEGER NOT NULL,ts INTEGER NOT NULL,cksum TEXT NOT NULL,"
              "ct INTEGER NOT NULL)",
              "CREATE INDEX idx_vidt_snmod ON vidt (sn, mod)"});
}

std::vector<int32_t> selectVantrelDataIdList(Connection& db, bool& error, int32_t limit) {
  return selectInts(db, error, "SELECT id FROM vidt ORDER BY id LIMIT ?", {limit});
}

VantrelDataRecord selectVantrelData(Connection& db, bool& error, int32_t id) {
  return selectOne(
      db, error, readVantrelDataRow,
      "SELECT id, sn, mod, dtrqid, dtrqmt, dtrqdttp, dtrqdt, dtrqts, env, ts, cksum FROM vidt WHERE id = ?", {id});
}

void insertVantrelData(Connection& db, bool& error, VantrelDataRecord& data) {
  if (execute(db, error,
              "INSERT INTO vidt (sn, mod, dtrqid, dtrqmt, dtrqdttp, dtrqdt, dtrqts, env, ts, cksum, ct) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {data.sn, data.mod, data.dtrqid, data.dtrqmt, data.dtrqdttp, data.dtrqdt, data.dtrqts, data.env, data.ts,
               data.cksum, nowMillis()})) {
    data.id = db.lastInsertId();
  }
}

void deleteVantrelData(Connection& db, bool& error, int32_t id) {
  execute(db, error, "DELETE FROM vidt WHERE id = ?", {id});
}

void deleteVantrelDataByDevice(Connection& db, bool& error, std::string_view sn, std::string_view mod) {
  execute(db, error, "DELETE FROM vidt WHERE sn = ? AND mod = ?", {sn, mod});
}

}  // namespace qvx
