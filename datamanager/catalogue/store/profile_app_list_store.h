#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datamanager/foundation/database.h"

/// Table pfals: the app lists that a profile revision applies as block lists, each at most once.
namespace qvx {

struct ProfileAppListLink {
  int32_t pfrid = 0;  ///< the profile revision
  int32_t alid = 0;   ///< the app list
};

/// A linked block list with its apps.
struct ProfileAppListRecord {
  int32_t alid = 0;
  int32_t tp = 0;
  std::string nm;
  int64_t ut = 0;
  std::vector<std::string> packageNames{};
};

void createProfileAppListTable(Connection& db, bool& error);

/// Leaves out a link whose list is gone or is no block list.
std::vector<ProfileAppListRecord> selectProfileAppLists(Connection& db, bool& error, int32_t pfrid);
int32_t countProfileAppLists(Connection& db, bool& error, int32_t pfrid);
int32_t countProfileAppListLink(Connection& db, bool& error, int32_t pfrid, int32_t alid);

/// Both look at every revision of every profile, old ones too.
int32_t countProfileLinksOfAppList(Connection& db, bool& error, int32_t alid);
std::vector<int32_t> selectProfileIdsLinkedToAppList(Connection& db, bool& error, int32_t alid);

void insertProfileAppList(Connection& db, bool& error, const ProfileAppListLink& link);
void deleteProfileAppLists(Connection& db, bool& error, int32_t pfrid);

}  // namespace qvx
