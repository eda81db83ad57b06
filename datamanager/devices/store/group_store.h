#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datamanager/foundation/database.h"

/// Table gp: the device groups. A row never changes.
namespace qvx {

struct GroupRecord {
  int32_t id = 0;
  std::string nm;
  int64_t ut = 0;
};

void createGroupTable(Connection& db, bool& error);

GroupRecord selectGroupByName(Connection& db, bool& error, std::string_view nm);
GroupRecord selectGroupById(Connection& db, bool& error, int32_t id);
std::vector<GroupRecord> selectAllGroups(Connection& db, bool& error);

/// Gives the record its id.
void insertGroup(Connection& db, bool& error, GroupRecord& group);

/// False when the group has members, or is gone.
bool deleteGroupById(Connection& db, bool& error, int32_t id);

}  // namespace qvx
