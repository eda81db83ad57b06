#include "datamanager/catalogue/lookups.h"

#include "datamanager/devices/store/device_store.h"

namespace qvx {

ProfileRecord requireProfile(Connection& db, int32_t id, Code code) {
  bool error = false;
  ProfileRecord profile = selectProfileById(db, error, id);
  if (error) throw dataFailure(db, "Unable to get profile (id: {})", id);
  if (profile.id == 0) throw Failure(code, "Profile not found (id: {})", id);
  return profile;
}

ProfileRevisionRecord findLatestProfileRevision(Connection& db, int32_t profileId) {
  bool error = false;
  ProfileRevisionRecord revision = selectLatestProfileRevision(db, error, profileId);
  if (error) throw dataFailure(db, "Unable to get latest profile revision (profile id: {})", profileId);
  return revision;
}

int32_t readDeviceCount(Connection& db, int32_t profileId) {
  bool error = false;
  const int32_t count = countDevicesOfProfile(db, error, profileId);
  if (error) throw dataFailure(db, "Unable to get profile device count (profile id: {})", profileId);
  return count;
}

FileRecord requireFile(Connection& db, int32_t id) {
  bool error = false;
  FileRecord file = selectFileById(db, error, id);
  if (error) throw dataFailure(db, "Unable to get file (id: {})", id);
  if (file.id == 0) throw Failure(Code::FileNotFound, "File not found (id: {})", id);
  return file;
}

FileRevisionRecord requireFileRevision(Connection& db, int32_t id) {
  bool error = false;
  FileRevisionRecord revision = selectFileRevisionById(db, error, id);
  if (error) throw dataFailure(db, "Unable to get file revision (id: {})", id);
  if (revision.id == 0) throw Failure(Code::FileRevisionNotFound, "File revision not found (id: {})", id);
  return revision;
}

PackageRecord findPackage(Connection& db, std::string_view name) {
  bool error = false;
  PackageRecord package = selectPackageByName(db, error, name);
  if (error) throw dataFailure(db, "Unable to get package (name: {})", name);
  return package;
}

std::vector<ApkRevisionRecord> readApkRevisions(Connection& db, int32_t packageId) {
  bool error = false;
  std::vector<ApkRevisionRecord> revisions = selectApkRevisionsByPackage(db, error, packageId);
  if (error) throw dataFailure(db, "Unable to get apk revisions (package id: {})", packageId);
  return revisions;
}

AppListRecord findAppList(Connection& db, int32_t id, int32_t type) {
  bool error = false;
  AppListRecord list = selectAppListByIdAndType(db, error, id, type);
  if (error) throw dataFailure(db, "Unable to get app list (id: {}, type: {})", id, type);
  return list;
}

AppListRecord requireAppList(Connection& db, int32_t id, int32_t type, Code code) {
  AppListRecord list = findAppList(db, id, type);
  if (list.id == 0) throw Failure(code, "App list not found (id: {}, type: {})", id, type);
  return list;
}

}  // namespace qvx
