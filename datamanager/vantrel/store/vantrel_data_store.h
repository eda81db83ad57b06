#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datamanager/foundation/database.h"

/// Table vidt of qvxvi.dat: the devices' data requests that have not reached the service yet. A row never changes.
namespace qvx {

struct VantrelDataRecord {
  int64_t id = 0;
  std::string sn;
  std::string mod;
  uint64_t dtrqid = 0;   ///< request id
  int32_t dtrqmt = 0;    ///< request method
  std::string dtrqdttp;  ///< data type; encrypted in the table
  std::string dtrqdt;    ///< data; encrypted in the table
  uint64_t dtrqts = 0;   ///< request time
  int32_t env = 0;
  uint64_t ts = 0;    ///< data time
  std::string cksum;  ///< the device's own
};

void createVantrelDataTable(Connection& db, bool& error);

/// Oldest first.
std::vector<int32_t> selectVantrelDataIdList(Connection& db, bool& error, int32_t limit);
VantrelDataRecord selectVantrelData(Connection& db, bool& error, int32_t id);

/// Gives the record its id.
void insertVantrelData(Connection& db, bool& error, VantrelDataRecord& data);
void deleteVantrelData(Connection& db, bool& error, int32_t id);
void deleteVantrelDataByDevice(Connection& db, bool& error, std::string_view sn, std::string_view mod);

}  // namespace qvx
