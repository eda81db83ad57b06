#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datamanager/foundation/database.h"

/// Table pfaps: the APK revisions that a profile revision installs. One may be there more than once.
namespace qvx {

struct ProfileAppLink {
  int32_t pfrid = 0;    ///< the profile revision
  int32_t apkrid = 0;   ///< the APK revision
  bool pmsgtd = false;  ///< a flag of the host's, stored and handed back
};

/// A linked APK revision with its package and its file.
struct ProfileAppRecord {
  int32_t pfrid = 0;
  int32_t pkgId = 0;
  std::string pkgName;
  int32_t apkrid = 0;
  std::string ver;
  int32_t vercd = 0;
  bool pmsgtd = false;
  int32_t fileId = 0;
  int32_t fileRevisionId = 0;
  std::string fileName;
};

void createProfileAppTable(Connection& db, bool& error);

/// Leaves out a link whose APK revision, package or file is gone.
std::vector<ProfileAppRecord> selectProfileApps(Connection& db, bool& error, int32_t pfrid);
int32_t countProfileApps(Connection& db, bool& error, int32_t pfrid);

/// Links from any profile revision, old ones too, to any APK revision of the package.
int32_t countProfileAppsOfPackage(Connection& db, bool& error, int32_t pkgid);

void insertProfileApp(Connection& db, bool& error, const ProfileAppLink& link);
void deleteProfileApps(Connection& db, bool& error, int32_t pfrid);

}  // namespace qvx
