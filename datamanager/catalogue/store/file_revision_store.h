#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datamanager/foundation/database.h"

/// Table flrev: one row for each upload of a file, never changed. The latest is the one with the greatest id.
namespace qvx {

struct FileRevisionRecord {
  int32_t id = 0;
  int32_t fid = 0;
  std::string ver;  ///< the revision number, as decimal text
  std::string desc;
  int64_t ct = 0;
  int64_t ut = 0;
};

void createFileRevisionTable(Connection& db, bool& error);

FileRevisionRecord selectFileRevisionById(Connection& db, bool& error, int32_t id);
FileRevisionRecord selectLatestFileRevision(Connection& db, bool& error, int32_t fid);

/// Newest first.
std::vector<FileRevisionRecord> selectFileRevisions(Connection& db, bool& error, int32_t fid);

/// Gives the record its id and its times.
void insertFileRevision(Connection& db, bool& error, FileRevisionRecord& revision);
void deleteFileRevisionById(Connection& db, bool& error, int32_t id);

}  // namespace qvx
