#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datamanager/foundation/database.h"

/// Table alaps: the apps of each app list, each package at most once.
namespace qvx {

struct AppListAppRecord {
  int32_t alid = 0;
  int32_t pkgid = 0;
  std::string nm;  ///< the app's display name
};

struct AppListAppEntry {
  std::string packageName;
  std::string appName;
};

void createAppListAppTable(Connection& db, bool& error);

/// Leaves out an app whose package is gone.
std::vector<AppListAppEntry> selectAppListApps(Connection& db, bool& error, int32_t alid);
int32_t countAppListApps(Connection& db, bool& error, int32_t alid);
int32_t countAppListAppsOfPackage(Connection& db, bool& error, int32_t pkgid);

void insertAppListApp(Connection& db, bool& error, const AppListAppRecord& app);
void deleteAppListApps(Connection& db, bool& error, int32_t alid);

}  // namespace qvx
