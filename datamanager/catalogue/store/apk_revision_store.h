#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datamanager/foundation/database.h"

/// Table apkrev: the uploaded builds of a package, each with the file revision that holds its bytes. One whose file
/// revision is gone is invisible to every select here.
namespace qvx {

struct ApkRevisionRecord {
  int32_t id = 0;
  int32_t pkgid = 0;
  std::string nm;     ///< the app's name
  std::string ver;    ///< the version name, unique within the package
  int32_t vercd = 0;  ///< the version code
  int32_t frid = 0;   ///< the file revision
  int64_t ct = 0;
  std::string desc{};  ///< of the file revision
};

/// By version name, numerically: 1.9 comes before 1.10, and 1.0 ties with 1.0.0.
bool apkRevisionVersionLess(const ApkRevisionRecord& a, const ApkRevisionRecord& b);

void createApkRevisionTable(Connection& db, bool& error);

ApkRevisionRecord selectApkRevision(Connection& db, bool& error, int32_t pkgid, std::string_view ver);
ApkRevisionRecord selectApkRevisionById(Connection& db, bool& error, int32_t id);
std::vector<ApkRevisionRecord> selectApkRevisionsByPackage(Connection& db, bool& error, int32_t pkgid);

/// Who would lose their bytes with this file, or with this file revision.
int32_t countApkRevisionsOfFile(Connection& db, bool& error, int32_t fid);
int32_t countApkRevisionsOfOtherPackages(Connection& db, bool& error, int32_t frid, int32_t ownPkgid);

/// Gives the record its id and its time.
void insertApkRevision(Connection& db, bool& error, ApkRevisionRecord& revision);
void deleteApkRevision(Connection& db, bool& error, int32_t id);

}  // namespace qvx
