#include "datamanager/vantrel/store/vantrel_info_store.h"

#include "common/clock.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

VantrelInfoRecord readVantrelInfoRow(const Statement& row) {
  return {row.int32(0), row.text(1)};
}

}  // namespace

void createVantrelInfoTable(Connection& db, bool& error) {
  execute(db, error,
          "CREATE TABLE viif (id INTEGER NOT NULL PRIMARY KEY,val TEXT NOT NULL,ct INTEGER NOT NULL,"
          "ut INTEGER NOT NULL)");
}

VantrelInfoRecord selectVantrelInfo(Connection& db, bool& error, int32_t id) {
  return selectOne(db, error, readVantrelInfoRow, "SELECT id, val FROM viif WHERE id = ?", {id});
}

void insertVantrelInfo(Connection& db, bool& error, const VantrelInfoRecord& info) {
  const int64_t now = nowMillis();
  execute(db, error, "INSERT INTO viif (id, val, ct, ut) VALUES (?, ?, ?, ?)", {info.id, info.val, now, now});
}

void updateVantrelInfo(Connection& db, bool& error, const VantrelInfoRecord& info) {
  execute(db, error, "UPDATE viif SET val = ?, ut = ? WHERE id = ?", {info.val, nowMillis(), info.id});
}

}  // namespace qvx
