#include <algorithm>

#include "datamanager/catalogue/lookups.h"
#include "datamanager/catalogue/model/apk_models.h"
#include "datamanager/catalogue/model/file_models.h"
#include "datamanager/foundation/java_list.h"
#include "datamanager/foundation/native.h"

namespace qvx {
namespace {

FileJSSource readFileWithRevisions(Connection& db, const FileRecord& file) {
  bool error = false;
  const FileRevisionRecord latest = selectLatestFileRevision(db, error, file.id);
  if (error) throw dataFailure(db, "Fail to get latest file revision (file id: {})", file.id);
  const auto revisions = selectFileRevisions(db, error, file.id);
  if (error) throw dataFailure(db, "Fail to get file revisions (file id: {})", file.id);

  FileJSSource source{file.id, file.nm, file.tp, latest.ver, latest.id, latest.desc, file.ut};
  for (const FileRevisionRecord& revision : revisions) {
    source.revisions.push_back({revision.id, revision.ver, revision.desc});
  }
  return source;
}

/// The current revision is the one with the highest version, not the one uploaded last; of equals, the first.
ApkJSSource readPackageWithRevisions(Connection& db, const PackageRecord& package) {
  std::vector<ApkRevisionRecord> revisions = readApkRevisions(db, package.id);
  std::ranges::sort(revisions, apkRevisionVersionLess);
  const ApkRevisionRecord current =
      revisions.empty() ? ApkRevisionRecord{} : *std::ranges::max_element(revisions, apkRevisionVersionLess);

  ApkJSSource source{package.id, package.nm, current.nm, current.ver, current.id, current.desc, current.ct};
  for (const ApkRevisionRecord& revision : revisions) {
    source.revisions.push_back({revision.id, revision.nm, revision.ver, revision.vercd, revision.desc});
  }
  return source;
}

}  // namespace

QVX_NATIVE(jobject, getAllFileJSList)(JNIEnv* env, jobject, jint type) {
  return answerObject(env, [&](const Call& call) {
    if (type != FileType::Configuration) throw Failure("Invalid file type (type: {})", type);

    Connection db = openData(Access::ReadOnly);
    bool error = false;
    const auto files = selectFilesByType(db, error, type);
    if (error) throw dataFailure(db, "Fail to get all files (type: {})", type);

    const auto arrayList = prepare(call, prepareArrayList, "Unable to prepare array list");
    const auto binding = prepare(call, prepareFileJS, "Fail to get classes and member for file js");
    JavaList list(env, arrayList, "Fail to establish file js list");
    for (const FileRecord& file : files) {
      list.add(establishFileJS(call, readFileWithRevisions(db, file), binding), "Unable to establish file js",
               "Fail to add file js to list");
    }
    return list.take();
  });
}

QVX_NATIVE(jobject, getFile)(JNIEnv* env, jobject, jint id) {
  return answerObject(env, [&](const Call& call) {
    if (id < 1) throw Failure("Invalid file id (id: {})", id);
    Connection db = openData(Access::ReadOnly);
    const FileRecord file = requireFile(db, id);
    db.close();

    const auto binding = prepare(call, prepareFile, "Unable to get classes and members for file (id: {})", id);
    return establishFile(call, file, binding).orFail("Unable to establish file (id: {})", id);
  });
}

QVX_NATIVE(jobject, getFileRevision)(JNIEnv* env, jobject, jint id) {
  return answerObject(env, [&](const Call& call) {
    if (id < 1) throw Failure("Invalid file revision id (id: {})", id);
    Connection db = openData(Access::ReadOnly);
    const FileRevisionRecord revision = requireFileRevision(db, id);
    db.close();

    const auto binding =
        prepare(call, prepareFileRevision, "Unable to get classes and members for file revision (id: {})", id);
    return establishFileRevision(call, revision, binding).orFail("Unable to establish file revision (id: {})", id);
  });
}

QVX_NATIVE(jobject, getAllApkJSList)(JNIEnv* env, jobject) {
  return answerObject(env, [&](const Call& call) {
    const auto arrayList = prepare(call, prepareArrayList, "Unable to prepare array list");
    const auto binding = prepare(call, prepareApkJS, "Unable to prepare apk js");
    JavaList list(env, arrayList, "Fail to establish apk js list");

    Connection db = openData(Access::ReadOnly);
    bool error = false;
    const auto packages = selectPackagesHavingApkRevisions(db, error);
    if (error) throw dataFailure(db, "Unable to get all packages");
    for (const PackageRecord& package : packages) {
      list.add(establishApkJS(call, readPackageWithRevisions(db, package), binding), "Unable to establish apk js",
               "Fail to add apk js to list");
    }
    return list.take();
  });
}

}  // namespace qvx
