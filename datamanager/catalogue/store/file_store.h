#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datamanager/foundation/database.h"

/// Table fl: the uploaded files, each known by its type and its name. The APKs of two packages share a row when they
/// were uploaded under one file name.
namespace qvx {

struct FileType {
  static constexpr int32_t Configuration = 1;
  static constexpr int32_t Apk = 2;
};

struct FileRecord {
  int32_t id = 0;
  std::string nm;  ///< as the host gave it, so it may hold anything, "../" included
  int32_t tp = 0;
  int64_t ct = 0;
  int64_t ut = 0;
};

void createFileTable(Connection& db, bool& error);

std::vector<FileRecord> selectFilesByType(Connection& db, bool& error, int32_t tp);
FileRecord selectFileById(Connection& db, bool& error, int32_t id);
FileRecord selectFileByTypeAndName(Connection& db, bool& error, int32_t tp, std::string_view nm);

/// Both leave the record as it is stored.
void insertFile(Connection& db, bool& error, FileRecord& file);
void touchFile(Connection& db, bool& error, FileRecord& file);

void deleteFileById(Connection& db, bool& error, int32_t id);

}  // namespace qvx
