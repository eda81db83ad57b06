#pragma once

#include <cstdint>
#include <string>

#include "datamanager/foundation/database.h"

/// Table viif of qvxvi.dat: texts under fixed ids.
namespace qvx {

/// The account, encrypted.
inline constexpr int32_t vantrelAccountInfoId = 1;
/// "1" while the account is valid, "0" once it has been declared invalid.
inline constexpr int32_t vantrelAccountValidityInfoId = 2;

struct VantrelInfoRecord {
  int32_t id = 0;
  std::string val;
};

void createVantrelInfoTable(Connection& db, bool& error);

VantrelInfoRecord selectVantrelInfo(Connection& db, bool& error, int32_t id);
void insertVantrelInfo(Connection& db, bool& error, const VantrelInfoRecord& info);
void updateVantrelInfo(Connection& db, bool& error, const VantrelInfoRecord& info);

}  // namespace qvx
