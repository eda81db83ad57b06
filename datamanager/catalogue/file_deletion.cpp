// The guards run twice: before the transaction, so that an ordinary refusal is one line in the log, and inside it, so
// that nothing is deleted just as something starts to use it.

#include <map>
#include <set>

#include "datamanager/catalogue/lookups.h"
#include "datamanager/catalogue/store/app_list_app_store.h"
#include "datamanager/catalogue/store/profile_app_store.h"
#include "datamanager/catalogue/store/profile_file_store.h"
#include "datamanager/catalogue/upload_tree.h"
#include "datamanager/foundation/native.h"
#include "datamanager/foundation/transaction.h"

namespace qvx {
namespace {

constexpr int32_t noPackage = 0;

/// An APK revision with the file that holds its bytes.
struct StoredApk {
  int32_t id = 0;
  FileRecord file;
};

void checkNoProfileLinksFile(Connection& db, int32_t fileId) {
  bool error = false;
  const int32_t links = countProfileFilesOfFile(db, error, fileId);
  if (error) throw dataFailure(db, "Unable to get file linked to profile count (id: {})", fileId);
  if (links > 0) {
    throw Failure(Code::FileLinkedToProfile, "Unable to delete file for being linked to profile (file id: {})", fileId);
  }
}

void checkFileIsUnused(Connection& db, int32_t fileId) {
  checkNoProfileLinksFile(db, fileId);
  bool error = false;
  const int32_t apks = countApkRevisionsOfFile(db, error, fileId);
  if (error) throw dataFailure(db, "Unable to get file used by apk count (id: {})", fileId);
  if (apks > 0) {
    throw Failure(Code::InvalidRequest, "Unable to delete file for being used by apk (file id: {})", fileId);
  }
}

FileRecord requireFileOfApk(Connection& db, const ApkRevisionRecord& apk) {
  bool error = false;
  const FileRevisionRecord revision = selectFileRevisionById(db, error, apk.frid);
  if (error) throw dataFailure(db, "Unable to get file revision (apk revision id: {})", apk.id);
  if (revision.id == 0) {
    throw Failure("File revision not found (apk revision id: {}, file revision id: {})", apk.id, apk.frid);
  }

  FileRecord file = selectFileById(db, error, revision.fid);
  if (error) throw dataFailure(db, "Unable to get file (apk revision id: {})", apk.id);
  if (file.id == 0) {
    throw Failure("File not found (apk revision id: {}, file revision id: {}, file id: {})", apk.id, apk.frid,
                  revision.fid);
  }
  return file;
}

PackageRecord requirePackage(Connection& db, int32_t id) {
  bool error = false;
  PackageRecord package = selectPackageById(db, error, id);
  if (error) throw dataFailure(db, "Unable to get package (id: {})", id);
  if (package.id == 0) throw Failure(Code::PackageNotFound, "Package not found (id: {})", id);
  return package;
}

/// The package's APKs, provided that no profile uses one of them or its file.
std::vector<StoredApk> requireUnusedApks(Connection& db, int32_t packageId) {
  bool error = false;
  const int32_t links = countProfileAppsOfPackage(db, error, packageId);
  if (error) throw dataFailure(db, "Unable to get app linked to profile count (id: {})", packageId);
  if (links > 0) {
    throw Failure(Code::PackageLinkedToProfile, "Unable to delete app for being linked to profile (package id: {})",
                  packageId);
  }

  std::vector<StoredApk> apks;
  std::set<int32_t> checkedFiles;
  for (const ApkRevisionRecord& apk : readApkRevisions(db, packageId)) {
    const FileRecord file = requireFileOfApk(db, apk);
    if (checkedFiles.insert(file.id).second) checkNoProfileLinksFile(db, file.id);
    apks.push_back({apk.id, file});
  }
  return apks;
}

/// Deletes the file's revisions, except those that hold the APK of a package other than `packageId`: two packages that
/// were uploaded under one file name share the file. The file's own row goes when no revision is left.
DeletedRevisions deleteFileRows(Connection& db, const FileRecord& file, int32_t packageId) {
  bool error = false;
  const auto revisions = selectFileRevisions(db, error, file.id);
  if (error) throw dataFailure(db, "Unable to get file revisions (file id: {})", file.id);

  DeletedRevisions deleted{file};
  for (const FileRevisionRecord& revision : revisions) {
    const int32_t otherUses = countApkRevisionsOfOtherPackages(db, error, revision.id, packageId);
    if (error) throw dataFailure(db, "Unable to get file used by apk count (id: {})", file.id);
    if (otherUses > 0) continue;

    deleteFileRevisionById(db, error, revision.id);
    if (error) throw dataFailure(db, "Unable to delete file revision (file revision id: {})", revision.id);
    deleted.revisionIds.push_back(revision.id);
  }

  deleted.fileDeleted = deleted.revisionIds.size() == revisions.size();
  if (deleted.fileDeleted) deleteFileById(db, error, file.id);
  if (error) throw dataFailure(db, "Unable to delete file (id: {})", file.id);
  return deleted;
}

/// An app list names its apps by their packages, and would silently lose the entry.
void deletePackageUnlessListed(Connection& db, int32_t id) {
  bool error = false;
  const int32_t listings = countAppListAppsOfPackage(db, error, id);
  if (error) throw dataFailure(db, "Unable to get package named by app list count (id: {})", id);
  if (listings == 0) deletePackageById(db, error, id);
  if (error) throw dataFailure(db, "Unable to delete package (id: {})", id);
}

}  // namespace

QVX_NATIVE(jint, deleteFile)(JNIEnv* env, jobject, jint id) {
  return answerCode(env, [&](const Call& call) {
    if (id < 1) throw Failure(Code::InvalidRequest, "Invalid file id (id: {})", id);
    checkDataDirectory();

    Connection db = openData(Access::ReadWrite);
    const FileRecord file = requireFile(db, id);
    checkFileIsUnused(db, id);

    DeletedRevisions deleted;
    inTransaction(call.log, db, [&] {
      checkFileIsUnused(db, id);
      deleted = deleteFileRows(db, file, noPackage);
    });
    removeStoredRevisions(call.log, deleted);

    writeLog(call.log, "File deleted successfully (name: {})", file.nm);
    return Code::Ok;
  });
}

QVX_NATIVE(jint, deleteApkFile)(JNIEnv* env, jobject, jint id) {
  return answerCode(env, [&](const Call& call) {
    if (id < 1) throw Failure(Code::InvalidRequest, "Invalid package id (id: {})", id);
    checkDataDirectory();

    Connection db = openData(Access::ReadWrite);
    const PackageRecord package = requirePackage(db, id);
    requireUnusedApks(db, id);

    std::map<int32_t, DeletedRevisions> deletedByFile;
    inTransaction(call.log, db, [&] {
      for (const StoredApk& apk : requireUnusedApks(db, id)) {
        if (!deletedByFile.contains(apk.file.id)) deletedByFile[apk.file.id] = deleteFileRows(db, apk.file, id);
        bool error = false;
        deleteApkRevision(db, error, apk.id);
        if (error) throw dataFailure(db, "Unable to delete apk revision (id: {})", apk.id);
      }
      deletePackageUnlessListed(db, id);
    });
    for (const auto& [fileId, deleted] : deletedByFile) removeStoredRevisions(call.log, deleted);

    writeLog(call.log, "App deleted successfully (package: {})", package.nm);
    return Code::Ok;
  });
}

}  // namespace qvx
