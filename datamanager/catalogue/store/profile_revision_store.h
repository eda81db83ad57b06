#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datamanager/foundation/database.h"

/// Table pfrev: one row for each save of a profile, never changed. The latest is the one with the greatest id.
namespace qvx {

struct ProfileRevisionRecord {
  int32_t id = 0;
  int32_t pfid = 0;
  std::string ver;  ///< the revision number, as decimal text
  int64_t ct = 0;
  int64_t ut = 0;
};

void createProfileRevisionTable(Connection& db, bool& error);

ProfileRevisionRecord selectLatestProfileRevision(Connection& db, bool& error, int32_t pfid);
ProfileRevisionRecord selectProfileRevisionById(Connection& db, bool& error, int32_t id);

/// Oldest first.
std::vector<ProfileRevisionRecord> selectProfileRevisions(Connection& db, bool& error, int32_t pfid);

/// Gives the record its id and its times.
void insertProfileRevision(Connection& db, bool& error, ProfileRevisionRecord& revision);
void deleteProfileRevision(Connection& db, bool& error, int32_t id);

}  // namespace qvx
