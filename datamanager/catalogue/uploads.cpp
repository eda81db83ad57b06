// The host writes what it receives into the tmp folder and then names it here. The temporary file is the only copy
// until the commit, so it is the last thing to go.

#include <functional>

#include "common/data_folder.h"
#include "common/files.h"
#include "common/text.h"
#include "datamanager/catalogue/lookups.h"
#include "datamanager/catalogue/saving.h"
#include "datamanager/catalogue/upload_tree.h"
#include "datamanager/foundation/native.h"
#include "datamanager/foundation/transaction.h"

namespace qvx {
namespace {

struct Upload {
  int32_t type = 0;
  std::string name;
  std::string tmpFileName;
  std::string description;
};

std::string tmpPath(const Upload& upload) {
  return inDataDirectory(fmt::format("{}/{}", tmpFolderName, upload.tmpFileName));
}

/// That file is about to be copied and deleted, so the name must not lead anywhere else.
void checkTmpFile(const Upload& upload) {
  if (!isPlainFileName(upload.tmpFileName)) {
    throw Failure(Code::InvalidRequest, "Invalid tmp file name: {}", upload.tmpFileName);
  }
  checkDataDirectory();
  if (!isRegularFile(tmpPath(upload))) throw Failure("Tmp file not found: {}", upload.tmpFileName);
}

FileRecord touchOrInsertFile(Connection& db, const Upload& upload) {
  bool error = false;
  FileRecord file = selectFileByTypeAndName(db, error, upload.type, upload.name);
  if (error) throw dataFailure(db, "Unable to get file (type: {}, name: {})", upload.type, upload.name);

  if (file.id != 0) {
    touchFile(db, error, file);
    if (error) throw dataFailure(db, "Unable to update file (name: {})", upload.name);
  } else {
    file = {.nm = upload.name, .tp = upload.type};
    insertFile(db, error, file);
    if (error) throw dataFailure(db, "Unable to insert file (type: {}, name: {})", upload.type, upload.name);
  }
  return file;
}

int32_t addRevision(Connection& db, const FileRecord& file, const std::string& description) {
  bool error = false;
  const FileRevisionRecord latest = selectLatestFileRevision(db, error, file.id);
  if (error) throw dataFailure(db, "Unable to get latest file revision (file name: {})", file.nm);

  FileRevisionRecord revision{.fid = file.id, .ver = firstRevisionNumber, .desc = description};
  if (latest.id != 0) {
    revision.ver = nextRevisionNumber(latest.ver, "Unable to parse latest file version (version: {}, error: {})",
                                      "Invalid file revision version (revision version: {})");
  }
  insertFileRevision(db, error, revision);
  if (error) throw dataFailure(db, "Unable to insert file revision (file: {})", file.nm);
  return revision.id;
}

/// `addRows` is for whatever else belongs in the transaction, and gets the id of the new file revision.
void commitUpload(const Log& log, Connection& db, const Upload& upload,
                  const std::function<void(int32_t)>& addRows = {}) {
  FileRecord file;
  int32_t revisionId = 0;
  const auto store = [&] {
    file = touchOrInsertFile(db, upload);
    revisionId = addRevision(db, file, upload.description);
    if (addRows) addRows(revisionId);
    storeRevision(file, revisionId, tmpPath(upload));
  };
  const auto discard = [&] {
    if (revisionId != 0) discardRevision(file, revisionId);
  };
  inTransaction(log, db, store, discard);

  if (!removeFile(tmpPath(upload))) {
    writeLog(log, "Unable to upload file (file: {}): fail to clear tmp file ({})", upload.name, upload.tmpFileName);
  }
}

void checkVersionIsNew(Connection& db, const std::string& packageName, const std::string& version) {
  const PackageRecord package = findPackage(db, packageName);
  if (package.id == 0) return;

  bool error = false;
  const ApkRevisionRecord stored = selectApkRevision(db, error, package.id, version);
  if (error) throw dataFailure(db, "Unable to get apk revision (package: {}, version: {})", packageName, version);
  if (stored.id != 0) {
    throw Failure(Code::ApkVersionTaken, "APK version existed (package: {}, version: {})", packageName, version);
  }
}

}  // namespace

QVX_NATIVE(jint, uploadFile)(JNIEnv* env, jobject, jint type, jstring name, jstring tmpFileName, jstring description) {
  return answerCode(env, [&](const Call& call) {
    if (type != FileType::Configuration) throw Failure(Code::InvalidRequest, "Invalid file type ({})", type);
    const Upload upload{type, readText(env, name), readText(env, tmpFileName), readText(env, description)};
    if (anyEmpty(upload.name, upload.tmpFileName)) {
      throw Failure(Code::InvalidRequest, "File name or tmp file name is empty");
    }
    checkTmpFile(upload);

    Connection db = openData(Access::ReadWrite);
    commitUpload(call.log, db, upload);

    writeLog(call.log, "Upload file successfully (name: {})", upload.name);
    return Code::Ok;
  });
}

QVX_NATIVE(jint, uploadApkFile)
(JNIEnv* env, jobject, jstring fileName, jstring tmpFileName, jstring description, jstring appName,
 jstring packageNameArg, jstring version, jint versionCode) {
  return answerCode(env, [&](const Call& call) {
    if (!description) throw invalidRequestParameters();  // although it may be empty
    const Upload upload{FileType::Apk, readText(env, fileName), readText(env, tmpFileName), readText(env, description)};
    const std::string packageName = readText(env, packageNameArg);
    ApkRevisionRecord apk{.nm = readText(env, appName), .ver = readText(env, version), .vercd = versionCode};
    if (anyEmpty(upload.name, upload.tmpFileName, apk.nm, packageName, apk.ver)) throw invalidRequestParameters();
    checkTmpFile(upload);

    Connection db = openData(Access::ReadWrite);
    checkVersionIsNew(db, packageName, apk.ver);
    commitUpload(call.log, db, upload, [&](int32_t fileRevisionId) {
      apk.pkgid = findOrInsertPackage(db, packageName);
      apk.frid = fileRevisionId;
      bool error = false;
      insertApkRevision(db, error, apk);
      if (error) {
        throw dataFailure(db, "Unable to insert apk revision (package: {}, version: {})", packageName, apk.ver);
      }
    });

    writeLog(call.log, "Upload APK file successfully (app: {}, package: {}, version: {}, version code: {})", apk.nm,
             packageName, apk.ver, versionCode);
    return Code::Ok;
  });
}

}  // namespace qvx
