#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datamanager/foundation/database.h"

/// Table vidv of qvxvi.dat: the devices that the service knows. A look-up that finds nothing has an empty `sn`.
namespace qvx {

struct VantrelDeviceRecord {
  std::string sn;
  std::string mod;
  bool lkd = false;  ///< linked to the server's account
};

void createVantrelDeviceTable(Connection& db, bool& error);

VantrelDeviceRecord selectVantrelDevice(Connection& db, bool& error, std::string_view sn, std::string_view mod);
std::vector<VantrelDeviceRecord> selectLinkedVantrelDevices(Connection& db, bool& error);

void insertVantrelDevice(Connection& db, bool& error, const VantrelDeviceRecord& device);
void updateVantrelDevice(Connection& db, bool& error, const VantrelDeviceRecord& device);
void deleteVantrelDevice(Connection& db, bool& error, std::string_view sn, std::string_view mod);

}  // namespace qvx
