#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datamanager/foundation/database.h"

/// Table usr: the accounts of the management console. It holds neither a name nor a password in the clear.
namespace qvx {

/// The built-in account, and the only one with the role Admin.
inline constexpr std::string_view adminUserName = "admin";

struct UserRole {
  static constexpr int32_t Admin = 1;
  static constexpr int32_t Manager = 2;
  static constexpr int32_t Viewer = 4;
};

struct UserRecord {
  int32_t id = 0;
  std::string nm;    ///< `userNameDigest` of the name
  std::string pswd;  ///< `passwordDigest` of the password
  int32_t rol = 0;
  int64_t ct = 0;
  int64_t ut = 0;
  std::string enm{};  ///< the name, encrypted with the first key pair; empty in rows that are older than the column
};

std::string userNameDigest(std::string_view name);
std::string passwordDigest(std::string_view password);

void createUserTable(Connection& db, bool& error);
void addUserEnmColumn(Connection& db, bool& error);
void createUserRoleIndex(Connection& db, bool& error);

UserRecord selectUserByName(Connection& db, bool& error, std::string_view nameDigest);
UserRecord selectUserById(Connection& db, bool& error, int32_t id);
std::vector<UserRecord> selectNonAdminUsers(Connection& db, bool& error);

/// Gives the record its id and its times.
void insertUser(Connection& db, bool& error, UserRecord& user);

void updateUserPasswordByName(Connection& db, bool& error, const UserRecord& user);
void updateUserPasswordById(Connection& db, bool& error, int32_t id, std::string_view pswd);
void updateUserEnmByName(Connection& db, bool& error, const UserRecord& user);
void updateUserRole(Connection& db, bool& error, int32_t id, int32_t rol);
void deleteUserById(Connection& db, bool& error, int32_t id);

}  // namespace qvx
