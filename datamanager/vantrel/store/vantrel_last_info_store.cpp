#include "datamanager/vantrel/store/vantrel_last_info_store.h"

#include "common/clock.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

VantrelDataLastInfoRecord readVantrelDataLastInfoRow(const Statement& row) {
  return {row.int32(0), row.text(1), row.text(2), row.uint64(3), row.uint64(4)};
}

}  // namespace

void createVantrelDataLastInfoTable(Connection& db, bool& error) {
  execute(db, error,
          "CREATE TABLE vidtlif (id INTEGER PRIMARY KEY AUTOINCREMENT,sn TEXT NOT NULL,mod TEXT NOT NULL,"
          "dtrqid INTEGER NOT NULL,dtrqts INTEGER NOT NULL,ct INTEGER NOT NULL,ut INTEGER NOT NULL,UNIQUE (sn, mod))");
}

VantrelDataLastInfoRecord selectVantrelDataLastInfo(Connection& db, bool& error, std::string_view sn,
                                                    std::string_view mod) {
  return selectOne(db, error, readVantrelDataLastInfoRow,
                   "SELECT id, sn, mod, dtrqid, dtrqts FROM vidtlif WHERE sn = ? AND mod = ?", {sn, mod});
}

void insertVantrelDataLastInfo(Connection& db, bool& error, VantrelDataLastInfoRecord& last) {
  const int64_t now = nowMillis();
  if (execute(db, error, "INSERT INTO vidtlif (sn, mod, dtrqid, dtrqts, ct, ut) VALUES (?, ?, ?, ?, ?, ?)",
              {last.sn, last.mod, last.dtrqid, last.dtrqts, now, now})) {
    last.id = db.lastInsertId();
  }
}

void updateVantrelDataLastInfo(Connection& db, bool& error, const VantrelDataLastInfoRecord& last) {
  execute(db, error, "UPDATE vidtlif SET dtrqid = ?, dtrqts = ?, ut = ? WHERE sn = ? AND mod = ?",
          {last.dtrqid, last.dtrqts, nowMillis(), last.sn, last.mod});
}

}  // namespace qvx
