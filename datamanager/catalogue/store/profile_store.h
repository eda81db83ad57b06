#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datamanager/foundation/database.h"

/// Table pf: the configuration profiles. What a profile contains is in its revisions.
namespace qvx {

/// The only status that is ever written. What any other means is the host's business.
inline constexpr int32_t savedProfileStatus = 1;

struct ProfileRecord {
  int32_t id = 0;
  std::string nm;
  int32_t stat = 0;
  std::string cod;  ///< the enrollment code
  int64_t ct = 0;
  int64_t ut = 0;
};

void createProfileTable(Connection& db, bool& error);

std::vector<ProfileRecord> selectAllProfiles(Connection& db, bool& error);
ProfileRecord selectProfileById(Connection& db, bool& error, int32_t id);
ProfileRecord selectProfileByCode(Connection& db, bool& error, std::string_view cod);
ProfileRecord selectProfileByName(Connection& db, bool& error, std::string_view nm);

/// Both leave the record as it is stored.
void insertProfile(Connection& db, bool& error, ProfileRecord& profile);
void updateProfileStatus(Connection& db, bool& error, ProfileRecord& profile);

void deleteProfileById(Connection& db, bool& error, int32_t id);

}  // namespace qvx
