#include "datamanager/foundation/database.h"

#include <sqlite3.h>

#include "common/data_folder.h"
#include "common/files.h"

namespace qvx {
namespace {

int openFlags(Access access) {
  if (access == Access::ReadOnly) return SQLITE_OPEN_READONLY;
  return access == Access::Create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READWRITE;
}

}  // namespace

Connection::Connection(const std::string& path, Access access, std::string_view failure)
    : handle_(nullptr, sqlite3_close) {
  const std::u8string utf8Path = toNativePath(path).u8string();
  sqlite3* handle = nullptr;
  const int status =
      sqlite3_open_v2(reinterpret_cast<const char*>(utf8Path.c_str()), &handle, openFlags(access), nullptr);
  handle_.reset(handle);  // a failed open leaves a handle too, which holds the message
  if (status != SQLITE_OK) throw dataFailure(*this, "{}", failure);
}

std::string Connection::message() const {
  return sqlite3_errmsg(handle());
}

int32_t Connection::lastInsertId() const {
  return static_cast<int32_t>(sqlite3_last_insert_rowid(handle()));
}

bool Connection::inTransaction() const {
  return sqlite3_get_autocommit(handle()) == 0;
}

Connection openData(Access access) {
  const std::string path = getDataFilePath();
  if (path.empty()) throw Failure("Unable to get data file path");
  return {path, access, "Unable to open data"};
}

Connection openVantrelData(Access access) {
  const std::string path = getVantrelDataFilePath();
  if (path.empty()) throw Failure("Unable to get vantrel data file path");
  return {path, access, "Unable to open vantrel data"};
}

}  // namespace qvx
