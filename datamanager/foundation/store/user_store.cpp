#include "datamanager/foundation/store/user_store.h"

#include "common/clock.h"
#include "common/crypto.h"
#include "common/secrets.h"
#include "datamanager/foundation/statement.h"

namespace qvx {
namespace {

constexpr std::string_view createRoleIndex = "CREATE INDEX idx_usr_rol ON usr (rol)";

UserRecord readUserRow(const Statement& row) {
  return {row.int32(0), row.text(1), row.text(2), row.int32(3), row.int64(4), row.int64(5), row.text(6)};
}

}  // namespace

std::string userNameDigest(std::string_view name) {
  return sha256Hex({name, userNameSalt});
}

std::string passwordDigest(std::string_view password) {
  return sha256Hex({password, passwordSalt});
}

void createUserTable(Connection& db, bool& error) {
  executeAll(db, error,
             {"CREATE TABLE usr (id INTEGER PRIMARY KEY AUTOINCREMENT,nm TEXT NOT NULL,pswd TEXT NOT NULL,"
              "rol INTEGER NOT NULL,ct INTEGER NOT NULL,ut INTEGER NOT NULL,enm TEXT NOT NULL DEFAULT '',UNIQUE (nm))",
              createRoleIndex});
}

void addUserEnmColumn(Connection& db, bool& error) {
  execute(db, error, "ALTER TABLE usr ADD COLUMN enm TEXT NOT NULL DEFAULT '';");
}

void createUserRoleIndex(Connection& db, bool& error) {
  execute(db, error, createRoleIndex);
}

UserRecord selectUserByName(Connection& db, bool& error, std::string_view nameDigest) {
  return selectOne(db, error, readUserRow, "SELECT id, nm, pswd, rol, ct, ut, enm FROM usr WHERE nm = ?", {nameDigest});
}

UserRecord selectUserById(Connection& db, bool& error, int32_t id) {
  return selectOne(db, error, readUserRow, "SELECT id, nm, pswd, rol, ct, ut, enm FROM usr WHERE id = ?", {id});
}

std::vector<UserRecord> selectNonAdminUsers(Connection& db, bool& error) {
  return selectAll(db, error, readUserRow, "SELECT id, nm, pswd, rol, ct, ut, enm FROM usr WHERE rol > 1 ORDER BY id");
}

void insertUser(Connection& db, bool& error, UserRecord& user) {
  const int64_t now = nowMillis();
  if (execute(db, error, "INSERT INTO usr (nm, pswd, rol, ct, ut, enm) VALUES (?, ?, ?, ?, ?, ?)",
              {user.nm, user.pswd, user.rol, now, now, user.enm})) {
    user.id = db.lastInsertId();
    user.ct = user.ut = now;
  }
}

void updateUserPasswordByName(Connection& db, bool& error, const UserRecord& user) {
  execute(db, error, "UPDATE usr SET pswd = ?, ut = ? WHERE nm = ?", {user.pswd, nowMillis(), user.nm});
}

void updateUserPasswordById(Connection& db, bool& error, int32_t id, std::string_view pswd) {
  execute(db, error, "UPDATE usr SET pswd = ?, ut = ? WHERE id = ?", {pswd, nowMillis(), id});
}

void updateUserEnmByName(Connection& db, bool& error, const UserRecord& user) {
  execute(db, error, "UPDATE usr SET enm = ?, ut = ? WHERE nm = ?", {user.enm, nowMillis(), user.nm});
}

void updateUserRole(Connection& db, bool& error, int32_t id, int32_t rol) {
  execute(db, error, "UPDATE usr SET rol = ?, ut = ? WHERE id = ?", {rol, nowMillis(), id});
}

void deleteUserById(Connection& db, bool& error, int32_t id) {
  execute(db, error, "DELETE FROM usr WHERE id = ?", {id});
}

}  // namespace qvx
