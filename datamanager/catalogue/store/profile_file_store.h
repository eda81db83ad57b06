#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datamanager/foundation/database.h"

/// Table pffls: the file revision that a profile revision deploys.
namespace qvx {

struct ProfileFileLink {
  int32_t pfrid = 0;  ///< the profile revision
  int32_t frid = 0;   ///< the file revision
  int64_t ct = 0;
  int64_t ut = 0;
};

/// A linked file revision with its file.
struct ProfileFileRecord {
  int32_t frid = 0;
  std::string ver;
  int32_t fid = 0;
  int32_t tp = 0;
  std::string nm;
};

void createProfileFileTable(Connection& db, bool& error);

/// Leaves out a link whose file revision or file is gone.
std::vector<ProfileFileRecord> selectProfileFiles(Connection& db, bool& error, int32_t pfrid);
int32_t countProfileFiles(Connection& db, bool& error, int32_t pfrid);

/// Links from any profile revision, old ones too, to any revision of the file.
int32_t countProfileFilesOfFile(Connection& db, bool& error, int32_t fid);

/// Gives the record its times.
void insertProfileFile(Connection& db, bool& error, ProfileFileLink& link);
void deleteProfileFiles(Connection& db, bool& error, int32_t pfrid);

}  // namespace qvx
