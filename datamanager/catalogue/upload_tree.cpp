#include "datamanager/catalogue/upload_tree.h"

#include "common/crypto.h"
#include "common/data_folder.h"
#include "common/files.h"

namespace qvx {
namespace {

constexpr std::string_view uploadFolderName = "upload";

// These are relative to the data folder.
std::string typeFolder(const FileRecord& file) {
  return fmt::format("{}/{}", uploadFolderName, file.tp);
}
std::string fileFolder(const FileRecord& file) {
  return fmt::format("{}/{}", typeFolder(file), file.id);
}
std::string revisionFolder(const FileRecord& file, int32_t revisionId) {
  return fmt::format("{}/{}", fileFolder(file), revisionId);
}

std::string pathInRevision(const FileRecord& file, int32_t revisionId, std::string_view name) {
  return inDataDirectory(fmt::format("{}/{}", revisionFolder(file, revisionId), name));
}

std::string storedName(const FileRecord& file) {
  return sha256Hex(file.nm);
}

void removeFromRevision(const Log& log, const FileRecord& file, int32_t revisionId, const std::string& name) {
  const std::string path = pathInRevision(file, revisionId, name);
  if (pathExists(path) && !removeFile(path)) {
    writeLog(log, "Unable to remove file from disk (file id: {}, name: {})", file.id, name);
  }
}

/// True when the folder is gone, or never was there.
bool removeFolder(const std::string& folder) {
  const std::string path = inDataDirectory(folder);
  return !pathExists(path) || removeDirectory(path);
}

}  // namespace

void checkDataDirectory() {
  if (dataDirectory().empty()) throw Failure("Data path is empty");
}

bool isPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string_view::npos;
}

void storeRevision(const FileRecord& file, int32_t revisionId, const std::string& source) {
  const std::string folder = revisionFolder(file, revisionId);
  if (!createDataSubdirectories(folder)) {
    throw Failure("Unable to upload file (file: {}): fail to create dirs", file.nm);
  }

  const std::string destination = pathInRevision(file, revisionId, storedName(file));
  const bool copied = copyFileToDisk(source, destination);
  if (!pathExists(destination)) throw Failure("Unable to upload file (file: {}): destination file not exist", file.nm);
  if (!copied) throw Failure("Unable to upload file (file: {}): fail to copy file", file.nm);

  // Any of these may be new. The data folder itself is flushed by SQLite, along with its journal.
  for (const std::string& level : {folder, fileFolder(file), typeFolder(file), std::string(uploadFolderName)}) {
    flushDirectoryToDisk(inDataDirectory(level));
  }
}

void discardRevision(const FileRecord& file, int32_t revisionId) {
  removeFile(pathInRevision(file, revisionId, storedName(file)));
  removeFolder(revisionFolder(file, revisionId));
  removeFolder(fileFolder(file));  // which stays if it holds other revisions
}

void removeStoredRevisions(const Log& log, const DeletedRevisions& deleted) {
  const FileRecord& file = deleted.file;
  for (const int32_t revisionId : deleted.revisionIds) {
    // A revision's folder may also hold a file under the upload's own name, which must not lead out of the folder.
    if (isPlainFileName(file.nm)) removeFromRevision(log, file, revisionId, file.nm);
    removeFromRevision(log, file, revisionId, storedName(file));
    if (!removeFolder(revisionFolder(file, revisionId))) {
      writeLog(log, "Unable to remove file revision dir (file revision id: {})", revisionId);
    }
  }
  if (deleted.fileDeleted && !removeFolder(fileFolder(file))) {
    writeLog(log, "Unable to remove file dir (file id: {})", file.id);
  }
}

}  // namespace qvx
