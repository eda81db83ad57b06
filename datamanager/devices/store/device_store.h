#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "datamanager/foundation/database.h"

/// Table dv: one row for each device that has enrolled, known by its model and serial number.
/// A change that is aimed at a missing id succeeds and changes nothing.
namespace qvx {

/// The numbers that mean something here. The host may store any other.
struct DeviceStatus {
  static constexpr int32_t Excluded = -1;
  static constexpr int32_t NotConnected = 0;  ///< since the server started
  static constexpr int32_t Connected = 1;
  static constexpr int32_t Enrolled = 2;
  static constexpr int32_t Unenrolled = 3;
};

/// The bit in `ftsp`, and the feature's number in a feature check.
inline constexpr int32_t remoteControlFeature = 1;

struct DeviceRecord {
  int32_t id = 0;
  std::string sn;
  std::string mod;
  std::string osnm;
  std::string osver;
  std::string oscb;
  std::string agver;
  int32_t btcap = 0;  ///< battery capacity
  int32_t wfsig = 0;  ///< Wi-Fi signal
  int32_t stat = 0;
  int32_t pfid = 0;   ///< the assigned profile, or 0
  std::string cksum;  ///< fixed at the first enrollment
  int64_t ct = 0;
  int64_t ut = 0;
  std::string ip;
  int64_t ftsp = 0;  ///< feature bits
  std::string als;   ///< alias
};

/// A row of the console's device list.
struct DeviceJSSource {
  int32_t id = 0;
  std::string sn;
  std::string mod;
  std::string osnm;
  std::string osver;
  std::string oscb;
  std::string agver;
  int32_t btcap = 0;
  int32_t wfsig = 0;
  int32_t stat = 0;
  int32_t pfid = 0;
  std::string pfnm;  ///< empty when no profile has that id
  int64_t ut = 0;
  std::string ip;
  bool remoteControlSupported = false;
  std::string als;
  std::string groupName{};  ///< for the caller to fill
};

void createDeviceTable(Connection& db, bool& error);
void addDeviceIpColumn(Connection& db, bool& error);
void addDeviceFeatureSupportColumn(Connection& db, bool& error);
void addDeviceAliasColumn(Connection& db, bool& error);
void fillEmptyDeviceAliases(Connection& db, bool& error);
void resetConnectedDevices(Connection& db, bool& error);

bool deviceExists(Connection& db, bool& error, int32_t id);

/// A device is active unless it is unenrolled or excluded.
bool activeDeviceExists(Connection& db, bool& error, int32_t id);

DeviceRecord selectDeviceByModelAndSerial(Connection& db, bool& error, std::string_view mod, std::string_view sn);
DeviceRecord selectDeviceById(Connection& db, bool& error, int32_t id);
DeviceJSSource selectDeviceJSById(Connection& db, bool& error, int32_t id);

/// By id. Not vectors: a fleet takes tens of megabytes, which a 32-bit JVM may not have in one piece, let alone twice.
std::deque<DeviceRecord> selectAllDevices(Connection& db, bool& error);
std::deque<DeviceJSSource> selectAllDeviceJS(Connection& db, bool& error);

/// Every status counts.
int32_t countDevicesOfProfile(Connection& db, bool& error, int32_t pfid);

/// The writes that take a record leave it as it is stored. Those that answer false have written nothing.

/// Takes the times from the record, because the device's checksum covers `ct`. False when the profile is gone.
bool insertDevice(Connection& db, bool& error, DeviceRecord& device);

/// Writes the status and the profile of an unenrolled device. False when the device is gone or no longer unenrolled,
/// or the profile is gone.
bool updateDeviceEnrollment(Connection& db, bool& error, DeviceRecord& device);

/// Writes the status and what a report carries, but not the profile. False when the device is gone or unenrolled.
bool updateDeviceInfo(Connection& db, bool& error, DeviceRecord& device);

void markDeviceUnenrolled(Connection& db, bool& error, DeviceRecord& device);
void setDeviceStatus(Connection& db, bool& error, int32_t id, int32_t stat);
void updateDeviceAlias(Connection& db, bool& error, int32_t id, std::string_view als);
void updateDeviceProfile(Connection& db, bool& error, int32_t id, int32_t pfid);
void deleteDeviceById(Connection& db, bool& error, const DeviceRecord& device);

}  // namespace qvx
