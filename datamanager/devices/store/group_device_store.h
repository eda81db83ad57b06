#pragma once

#include <cstdint>
#include <vector>

#include "datamanager/foundation/database.h"

/// Table gpdvs: which device is in which group. The table would allow a device several groups; `saveGroup` does not.
/// No list here has an order of its own.
namespace qvx {

struct GroupDeviceRecord {
  int32_t gpid = 0;
  int32_t did = 0;
};

void createGroupDeviceTable(Connection& db, bool& error);

bool isDeviceGrouped(Connection& db, bool& error, int32_t did);
int32_t countGroupDevices(Connection& db, bool& error, int32_t gpid);
std::vector<GroupDeviceRecord> selectAllGroupDevices(Connection& db, bool& error);
std::vector<int32_t> selectGroupIdsOfDevice(Connection& db, bool& error, int32_t did);
std::vector<int32_t> selectDeviceIdsOfGroup(Connection& db, bool& error, int32_t gpid);

/// Leaves out the devices that are unenrolled or excluded.
std::vector<int32_t> selectNonGroupedDeviceIds(Connection& db, bool& error);

void insertGroupDevice(Connection& db, bool& error, const GroupDeviceRecord& member);
void deleteGroupDevicesOfGroup(Connection& db, bool& error, int32_t gpid);
void deleteGroupDevicesOfDevice(Connection& db, bool& error, int32_t did);

}  // namespace qvx
