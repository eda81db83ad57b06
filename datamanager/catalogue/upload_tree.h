#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/log.h"
#include "datamanager/catalogue/store/file_store.h"

/// The bytes of the uploads, in upload/<type>/<file id>/<revision id>/<SHA-256 of the file's name>.
///
/// No row may ever be without its bytes. So bytes are stored before the commit that adds their rows, and removed after
/// the commit that deletes them. The worst that a crash leaves is bytes without a row.
namespace qvx {

/// Raises a Failure while there is no data folder.
void checkDataDirectory();

/// Whether the name, appended to a folder's path, stays inside that folder on every system.
bool isPlainFileName(std::string_view name);

/// Copies `source` into the tree and flushes it to the disk, or raises a Failure.
void storeRevision(const FileRecord& file, int32_t revisionId, const std::string& source);

/// Takes back as much of `storeRevision` as was done. The ids of a failed upload are given out again.
void discardRevision(const FileRecord& file, int32_t revisionId);

/// Rows that a transaction has deleted.
struct DeletedRevisions {
  FileRecord file;
  std::vector<int32_t> revisionIds{};
  bool fileDeleted = false;  ///< no revision was left, so the file's row went too
};

/// The deletion stands by now, so what cannot be removed is only logged.
void removeStoredRevisions(const Log& log, const DeletedRevisions& deleted);

}  // namespace qvx
