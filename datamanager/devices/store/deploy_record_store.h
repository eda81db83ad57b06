#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datamanager/foundation/database.h"

/// Table dprec: how far each device has got with a profile revision. One row per device, which may outlive the device.
namespace qvx {

/// The statuses that end the deployment of a revision. What the others mean is the host's business.
struct DeploymentStatus {
  static constexpr int32_t Succeeded = 4;
  static constexpr int32_t Failed = 5;
};

struct DeployRecordRow {
  int32_t id = 0;
  int32_t did = 0;    ///< the device
  int32_t pfrid = 0;  ///< the profile revision
  int32_t stat = 0;
  int32_t pgs = 0;  ///< progress
  int64_t ct = 0;
  int64_t ut = 0;
};

/// A device with the state of its deployment, which is all zeros when it has never reported one.
struct DeviceDeployRecordSource {
  int32_t did = 0;
  std::string sn;
  std::string mod;
  std::string osnm;
  std::string osver;
  int32_t pfrid = 0;
  int32_t stat = 0;
  int32_t pgs = 0;
};

void createDeployRecordTable(Connection& db, bool& error);

DeployRecordRow selectDeployRecordByDeviceId(Connection& db, bool& error, int32_t did);

/// Finds nothing when the device is assigned to another profile.
DeviceDeployRecordSource selectDeviceDeployRecord(Connection& db, bool& error, int32_t deviceId, int32_t profileId);
std::vector<DeviceDeployRecordSource> selectDeviceDeployRecordsByProfile(Connection& db, bool& error,
                                                                         int32_t profileId);

/// Both leave the record as it is stored.
void insertDeployRecord(Connection& db, bool& error, DeployRecordRow& record);

/// Leaves alone a row that has reached the end for the record's revision, even if it got there after it was read.
void updateDeployRecord(Connection& db, bool& error, DeployRecordRow& record);

}  // namespace qvx
