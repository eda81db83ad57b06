#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "datamanager/catalogue/store/apk_revision_store.h"
#include "datamanager/catalogue/store/app_list_store.h"
#include "datamanager/catalogue/store/file_revision_store.h"
#include "datamanager/catalogue/store/file_store.h"
#include "datamanager/catalogue/store/package_store.h"
#include "datamanager/catalogue/store/profile_revision_store.h"
#include "datamanager/catalogue/store/profile_store.h"

/// The look-ups that several methods make with the same messages. All raise a Failure when the database fails. On a
/// miss, `require` raises too, with the code for that kind of thing, where `find` answers a record with id 0.
namespace qvx {

ProfileRecord requireProfile(Connection& db, int32_t id, Code code = Code::ProfileNotFound);
ProfileRevisionRecord findLatestProfileRevision(Connection& db, int32_t profileId);
int32_t readDeviceCount(Connection& db, int32_t profileId);

FileRecord requireFile(Connection& db, int32_t id);
FileRevisionRecord requireFileRevision(Connection& db, int32_t id);

PackageRecord findPackage(Connection& db, std::string_view name);
std::vector<ApkRevisionRecord> readApkRevisions(Connection& db, int32_t packageId);

AppListRecord findAppList(Connection& db, int32_t id, int32_t type);
AppListRecord requireAppList(Connection& db, int32_t id, int32_t type, Code code = Code::AppListNotFound);

}  // namespace qvx
