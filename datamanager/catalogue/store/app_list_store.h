#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datamanager/foundation/database.h"

/// Table al: named sets of apps. A name is unique across all types.
namespace qvx {

/// The only type of list that any method accepts.
inline constexpr int32_t blockListType = 1;

struct AppListRecord {
  int32_t id = 0;
  std::string nm;
  int32_t tp = 0;
  int64_t ut = 0;
};

void createAppListTable(Connection& db, bool& error);

AppListRecord selectAppListByNameAndType(Connection& db, bool& error, std::string_view nm, int32_t tp);
AppListRecord selectAppListByIdAndType(Connection& db, bool& error, int32_t id, int32_t tp);
std::vector<AppListRecord> selectAppListsByType(Connection& db, bool& error, int32_t tp);

/// Gives the record its id and its time.
void insertAppList(Connection& db, bool& error, AppListRecord& list);
void touchAppList(Connection& db, bool& error, int32_t id);
void deleteAppListById(Connection& db, bool& error, int32_t id);

}  // namespace qvx
