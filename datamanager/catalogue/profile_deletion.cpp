// A profile goes with its revisions and their links. What was linked stays, and so do the deployment records.

#include <array>

#include "datamanager/catalogue/lookups.h"
#include "datamanager/catalogue/store/profile_app_list_store.h"
#include "datamanager/catalogue/store/profile_app_store.h"
#include "datamanager/catalogue/store/profile_file_store.h"
#include "datamanager/catalogue/store/profile_setting_store.h"
#include "datamanager/foundation/native.h"
#include "datamanager/foundation/transaction.h"

namespace qvx {
namespace {

/// A table whose rows belong to a profile revision.
struct LinkTable {
  int32_t (*count)(Connection& db, bool& error, int32_t pfrid);
  fmt::format_string<int32_t&> countFailure;
  void (*remove)(Connection& db, bool& error, int32_t pfrid);
  fmt::format_string<int32_t&> removeFailure;
};

constexpr auto linkTables = std::to_array<LinkTable>({
    {countProfileFiles, "Unable to get profile file count (profile revision id: {})",  //
     deleteProfileFiles, "Unable to delete profile files (profile revision id: {})"},
    {countProfileSettings, "Unable to get profile settings count (profile revision id: {})",  //
     deleteProfileSettings, "Unable to delete profile settings (profile revision id: {})"},
    {countProfileApps, "Unable to get profile apps count (profile revision id: {})",  //
     deleteProfileApps, "Unable to delete profile apps (profile revision id: {})"},
    {countProfileAppLists, "Unable to get profile app lists count (profile revision id: {})",  //
     deleteProfileAppLists, "Unable to delete profile app lists (profile revision id: {})"},
});

void checkHasNoDevices(Connection& db, int32_t profileId) {
  if (readDeviceCount(db, profileId) > 0) {
    throw Failure(Code::ProfileHasDevices, "Unable to delete profile because it still contains devices");
  }
}

void deleteRevisionWithLinks(Connection& db, int32_t revisionId) {
  bool error = false;
  for (const LinkTable& table : linkTables) {
    const int32_t links = table.count(db, error, revisionId);
    if (error) throw dataFailure(db, table.countFailure, revisionId);
    if (links > 0) table.remove(db, error, revisionId);
    if (error) throw dataFailure(db, table.removeFailure, revisionId);
  }
  deleteProfileRevision(db, error, revisionId);
  if (error) throw dataFailure(db, "Unable to delete profile revision (id: {})", revisionId);
}

}  // namespace

QVX_NATIVE(jint, deleteProfile)(JNIEnv* env, jobject, jint id) {
  return answerCode(env, [&](const Call& call) {
    if (id < 1) throw Failure(Code::InvalidRequest, "Invalid parameters for deleting profile");

    Connection db = openData(Access::ReadWrite);
    const ProfileRecord profile = requireProfile(db, id);
    checkHasNoDevices(db, id);

    inTransaction(call.log, db, [&] {
      checkHasNoDevices(db, id);
      bool error = false;
      const auto revisions = selectProfileRevisions(db, error, id);
      if (error) throw dataFailure(db, "Unable to get profile revisions (profile id: {})", id);
      for (const ProfileRevisionRecord& revision : revisions) deleteRevisionWithLinks(db, revision.id);
      deleteProfileById(db, error, id);
      if (error) throw dataFailure(db, "Unable to delete profile (id: {})", id);
    });

    writeLog(call.log, "Delete profile successfully (name: {})", profile.nm);
    return Code::Ok;
  });
}

}  // namespace qvx
