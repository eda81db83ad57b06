#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datamanager/foundation/database.h"

/// Table pkg: every Android package name that an uploaded APK or an app list has brought.
namespace qvx {

struct PackageRecord {
  int32_t id = 0;
  std::string nm;
};

void createPackageTable(Connection& db, bool& error);

PackageRecord selectPackageByName(Connection& db, bool& error, std::string_view nm);
PackageRecord selectPackageById(Connection& db, bool& error, int32_t id);
std::vector<PackageRecord> selectPackagesHavingApkRevisions(Connection& db, bool& error);

/// Gives the record its id.
void insertPackage(Connection& db, bool& error, PackageRecord& package);
void deletePackageById(Connection& db, bool& error, int32_t id);

}  // namespace qvx
