#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datamanager/foundation/database.h"

/// Table pfsts: the settings of a profile revision, each a text under a group and an id.
namespace qvx {

/// The only group there is.
struct VantrelSetting {
  static constexpr int32_t Group = 1;
  static constexpr int32_t Activated = 1001;
  static constexpr int32_t ProxyEnabled = 1002;
};

inline constexpr std::string_view settingOn = "1";
inline constexpr std::string_view settingOff = "0";

struct ProfileSettingRecord {
  int32_t pfrid = 0;
  int32_t tp = 0;    ///< the group
  int32_t stid = 0;  ///< the id within the group
  std::string val;
};

struct SerialAndModel {
  std::string sn;
  std::string mod;
};

void createProfileSettingTable(Connection& db, bool& error);

std::vector<ProfileSettingRecord> selectProfileSettings(Connection& db, bool& error, int32_t pfrid);
int32_t countProfileSettings(Connection& db, bool& error, int32_t pfrid);

/// The devices whose profile has Vantrel on and its proxy off in any one revision, not only in the latest.
std::vector<SerialAndModel> selectNonProxyVantrelDevices(Connection& db, bool& error);

void insertProfileSetting(Connection& db, bool& error, const ProfileSettingRecord& setting);
void deleteProfileSettings(Connection& db, bool& error, int32_t pfrid);

}  // namespace qvx
