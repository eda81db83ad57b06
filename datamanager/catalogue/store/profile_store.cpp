#include "datamanager/catalogue/store/profile_store.h"

#include "common/clock.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

ProfileRecord readProfileRow(const Statement& row) {
  return {row.int32(0), row.text(1), row.int32(2), row.text(3), row.int64(4), row.int64(5)};
}

}  // namespace

void createProfileTable(Connection& db, bool& error) {
  execute(db, error,
          "CREATE TABLE pf (id INTEGER PRIMARY KEY AUTOINCREMENT,nm TEXT NOT NULL,stat INTEGER NOT NULL,"
          "cod TEXT NOT NULL,ct INTEGER NOT NULL,ut INTEGER NOT NULL,UNIQUE (nm),UNIQUE (cod))");
}

std::vector<ProfileRecord> selectAllProfiles(Connection& db, bool& error) {
  return selectAll(db, error, readProfileRow, "SELECT id, nm, stat, cod, ct, ut FROM pf ORDER BY id");
}

ProfileRecord selectProfileById(Connection& db, bool& error, int32_t id) {
  return selectOne(db, error, readProfileRow, "SELECT * FROM pf WHERE id = ?", {id});
}

ProfileRecord selectProfileByCode(Connection& db, bool& error, std::string_view cod) {
  return selectOne(db, error, readProfileRow, "SELECT id, nm, stat, cod, ct, ut FROM pf WHERE cod = ?", {cod});
}

ProfileRecord selectProfileByName(Connection& db, bool& error, std::string_view nm) {
  return selectOne(db, error, readProfileRow, "SELECT id, nm, stat, cod, ct, ut FROM pf WHERE nm = ?", {nm});
}

void insertProfile(Connection& db, bool& error, ProfileRecord& profile) {
  const int64_t now = nowMillis();
  if (execute(db, error, "INSERT INTO pf (nm, stat, cod, ct, ut) VALUES (?, ?, ?, ?, ?)",
              {profile.nm, profile.stat, profile.cod, now, now})) {
    profile.id = db.lastInsertId();
    profile.ct = profile.ut = now;
  }
}

void updateProfileStatus(Connection& db, bool& error, ProfileRecord& profile) {
  const int64_t now = nowMillis();
  if (execute(db, error, "UPDATE pf SET stat = ?, ut = ? WHERE id = ?", {profile.stat, now, profile.id})) {
    profile.ut = now;
  }
}

void deleteProfileById(Connection& db, bool& error, int32_t id) {
  execute(db, error, "DELETE FROM pf WHERE id = ?", {id});
}

}  // namespace qvx
