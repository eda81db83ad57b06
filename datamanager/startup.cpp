// Start-up brings both databases up to the current schema. There is no transaction around it: after a failure, the
// next start goes on from where the schema stands.

#include <array>

#include "common/crypto.h"
#include "common/data_folder.h"
#include "common/secrets.h"
#include "datamanager/catalogue/store/apk_revision_store.h"
#include "datamanager/catalogue/store/app_list_app_store.h"
#include "datamanager/catalogue/store/app_list_store.h"
#include "datamanager/catalogue/store/file_revision_store.h"
#include "datamanager/catalogue/store/file_store.h"
#include "datamanager/catalogue/store/package_store.h"
#include "datamanager/catalogue/store/profile_app_list_store.h"
#include "datamanager/catalogue/store/profile_app_store.h"
#include "datamanager/catalogue/store/profile_file_store.h"
#include "datamanager/catalogue/store/profile_revision_store.h"
#include "datamanager/catalogue/store/profile_setting_store.h"
#include "datamanager/catalogue/store/profile_store.h"
#include "datamanager/devices/store/deploy_record_store.h"
#include "datamanager/devices/store/device_store.h"
#include "datamanager/devices/store/group_device_store.h"
#include "datamanager/devices/store/group_store.h"
#include "datamanager/foundation/machine.h"
#include "datamanager/foundation/native.h"
#include "datamanager/foundation/schema.h"
#include "datamanager/foundation/store/user_store.h"
#include "datamanager/vantrel/store/vantrel_data_store.h"
#include "datamanager/vantrel/store/vantrel_device_store.h"
#include "datamanager/vantrel/store/vantrel_info_store.h"
#include "datamanager/vantrel/store/vantrel_last_info_store.h"

namespace qvx {
namespace {

using SchemaChange = void (*)(Connection& db, bool& error);

struct Table {
  const char* name;
  SchemaChange create;
  const char* created;
  const char* failure;
  void (*upgrade)(Connection& db) = nullptr;  ///< for a table that is there already
};

void run(Connection& db, SchemaChange change, const char* failure) {
  bool error = false;
  change(db, error);
  if (error) throw dataFailure(db, "{}", failure);
}

void ensureColumn(Connection& db, const char* table, const char* column, SchemaChange add, const char* checkFailure,
                  const char* addFailure) {
  bool error = false;
  const bool exists = columnExists(db, error, table, column);
  if (error) throw dataFailure(db, "{}", checkFailure);
  if (!exists) run(db, add, addFailure);
}

void upgradeUserTable(Connection& db) {
  ensureColumn(db, "usr", "enm", addUserEnmColumn, "Data error", "Data error");

  bool error = false;
  const bool indexed = indexExists(db, error, "usr", "idx_usr_rol");
  if (error) throw dataFailure(db, "Data error");
  if (!indexed) run(db, createUserRoleIndex, "Data error");
}

void upgradeDeviceTable(Connection& db) {
  ensureColumn(db, "dv", "ip", addDeviceIpColumn, "Unable to check ip column exist", "Unable to add ip column");
  ensureColumn(db, "dv", "ftsp", addDeviceFeatureSupportColumn, "Unable to check feature support column exist",
               "Unable to add feature support column");
  ensureColumn(db, "dv", "als", addDeviceAliasColumn, "Unable to check alias column exist",
               "Unable to add alias column");
  run(db, fillEmptyDeviceAliases, "Unable to update empty device alias to model name");
  run(db, resetConnectedDevices, "Unable to update connected devices");
}

constexpr Table userTable{"usr", createUserTable, "User initialized successfully", "Unable to initialize user",
                          upgradeUserTable};

constexpr auto dataTables = std::to_array<Table>({
    {"fl", createFileTable, "File initialized successfully", "Unable to initialize file"},
    {"flrev", createFileRevisionTable, "File revision initialized successfully", "Unable to initialize file revision"},
    {"pf", createProfileTable, "Profile initialized successfully", "Unable to initialize profile"},
    {"pfrev", createProfileRevisionTable, "Profile revision initialized successfully",
     "Unable to initialize profile revision"},
    {"pffls", createProfileFileTable, "Profile files initialized successfully", "Unable to initialize profile files"},
    {"pfsts", createProfileSettingTable, "Profile settings initialized successfully",
     "Unable to initialize profile settings"},
    {"pfaps", createProfileAppTable, "Profile apps initialized successfully", "Unable to initialize profile apps"},
    {"pfals", createProfileAppListTable, "Profile app lists initialized successfully",
     "Unable to initialize profile app lists"},
    {"dv", createDeviceTable, "Device initialized successfully", "Unable to initialize device", upgradeDeviceTable},
    {"dprec", createDeployRecordTable, "Deploy record initialized successfully", "Unable to initialize deploy record"},
    {"gp", createGroupTable, "Group initialized successfully", "Unable to initialize group"},
    {"gpdvs", createGroupDeviceTable, "Group devices initialized successfully", "Unable to initialize group devices"},
    {"pkg", createPackageTable, "Package initialized successfully", "Unable to initialize package"},
    {"apkrev", createApkRevisionTable, "Apk revision initialized successfully", "Unable to initialize apk revision"},
    {"al", createAppListTable, "App list initialized successfully", "Unable to initialize app list"},
    {"alaps", createAppListAppTable, "App list apps initialized successfully", "Unable to initialize app list apps"},
});

constexpr auto vantrelTables = std::to_array<Table>({
    {"viif", createVantrelInfoTable, "Vantrel info initialized successfully", "Unable to initialize vantrel info"},
    {"vidt", createVantrelDataTable, "Vantrel data initialized successfully", "Unable to initialize vantrel data"},
    {"vidtlif", createVantrelDataLastInfoTable, "Vantrel data last info initialized successfully",
     "Unable to initialize vantrel data last info"},
    {"vidv", createVantrelDeviceTable, "Vantrel device initialized successfully",
     "Unable to initialize vantrel device"},
});

void ensureTable(const Log& log, Connection& db, const Table& table) {
  bool error = false;
  const bool exists = tableExists(db, error, table.name);
  if (error) throw dataFailure(db, "Data error");

  if (!exists) {
    run(db, table.create, table.failure);
    writeLog(log, "{}", table.created);
  } else if (table.upgrade) {
    table.upgrade(db);
  }
}

/// Never touches the password or the role of an administrator who is there.
void ensureAdministrator(const Log& log, Connection& db) {
  const std::string nameDigest = userNameDigest(adminUserName);
  bool error = false;
  const UserRecord stored = selectUserByName(db, error, nameDigest);
  if (error) throw dataFailure(db, "Unable to get admin user");
  if (!stored.enm.empty()) return;

  // The login does not need the encrypted name. If the encryption fails, it stays empty and the next start fills it in.
  bool encryptionError = false;
  UserRecord admin{
      .nm = nameDigest,
      .pswd = passwordDigest(defaultAdminPassword),
      .rol = UserRole::Admin,
      .enm = encryptString(adminUserName, getAesKeyK1(), getAesIvK1(), log, encryptionError),
  };
  if (stored.id == 0) {
    insertUser(db, error, admin);
    if (error) throw dataFailure(db, "Unable to add admin user");
  } else {
    updateUserEnmByName(db, error, admin);
    if (error) throw dataFailure(db, "Unable to update enm for admin user");
  }
}

void initializeData(const Log& log) {
  Connection db = openData(Access::Create);
  ensureTable(log, db, userTable);
  ensureAdministrator(log, db);
  for (const Table& table : dataTables) ensureTable(log, db, table);
}

void initializeVantrelData(const Log& log) {
  Connection db = openVantrelData(Access::Create);
  for (const Table& table : vantrelTables) ensureTable(log, db, table);
}

}  // namespace

QVX_NATIVE(jboolean, initialize)(JNIEnv* env, jobject, jstring dataPath) {
  const Code outcome = runCall(env, [&](Call& call) {
    acceptDataDirectory(env, dataPath);
    call.log = openLibraryLog();
    writeLog(call.log, "Server UUID: {}", requireServerUuid());
    if (!createTmpDirectory()) throw Failure("Unable to create tmp dir");

    initializeData(call.log);
    initializeVantrelData(call.log);
  });
  return outcome == Code::Ok ? JNI_TRUE : JNI_FALSE;
}

}  // namespace qvx
