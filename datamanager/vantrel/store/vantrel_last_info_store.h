#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "datamanager/foundation/database.h"

/// Table vidtlif of qvxvi.dat: each device's last accepted data request. No row is ever deleted, so that a replay is
/// still refused after the device's data has been cleared.
namespace qvx {

struct VantrelDataLastInfoRecord {
  int32_t id = 0;
  std::string sn;
  std::string mod;
  uint64_t dtrqid = 0;
  uint64_t dtrqts = 0;
};

void createVantrelDataLastInfoTable(Connection& db, bool& error);

VantrelDataLastInfoRecord selectVantrelDataLastInfo(Connection& db, bool& error, std::string_view sn,
                                                    std::string_view mod);

/// Gives the record its id.
void insertVantrelDataLastInfo(Connection& db, bool& error, VantrelDataLastInfoRecord& last);
void updateVantrelDataLastInfo(Connection& db, bool& error, const VantrelDataLastInfoRecord& last);

}  // namespace qvx
