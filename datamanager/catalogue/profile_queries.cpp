// A profile is always shown as its latest revision has it.

#include <algorithm>

#include "common/clock.h"
#include "datamanager/catalogue/lookups.h"
#include "datamanager/catalogue/model/profile_detail_models.h"
#include "datamanager/catalogue/model/profile_models.h"
#include "datamanager/catalogue/store/profile_file_store.h"
#include "datamanager/catalogue/store/profile_setting_store.h"
#include "datamanager/foundation/java_list.h"
#include "datamanager/foundation/native.h"

namespace qvx {
namespace {

/// What the list and the detail both show. A profile without a revision or a file has default records for them.
struct ProfileSummary {
  ProfileRevisionRecord revision;
  ProfileFileRecord configFile;
  int32_t deviceCount = 0;
};

struct RevisionContent {
  std::vector<ProfileSettingRecord> settings;
  std::vector<ProfileAppRecord> apps;
  std::vector<ProfileAppListRecord> blockLists;
};

void checkProfileId(int32_t id) {
  if (id < 1) throw Failure("Invalid profile id (id: {})", id);
}

ProfileFileRecord findConfigFile(Connection& db, int32_t revisionId) {
  bool error = false;
  const auto files = selectProfileFiles(db, error, revisionId);
  if (error) throw dataFailure(db, "Unable to get file revisions for profile (profile revision id: {})", revisionId);
  const auto file = std::ranges::find(files, FileType::Configuration, &ProfileFileRecord::tp);
  return file == files.end() ? ProfileFileRecord{} : *file;
}

ProfileSummary readSummary(Connection& db, int32_t profileId) {
  bool error = false;
  const ProfileRevisionRecord revision = selectLatestProfileRevision(db, error, profileId);
  if (error) throw dataFailure(db, "Fail to get latest profile revision (profile id: {})", profileId);
  return {revision, findConfigFile(db, revision.id), readDeviceCount(db, profileId)};
}

RevisionContent readContent(Connection& db, int32_t revisionId) {
  RevisionContent content;
  bool error = false;
  content.settings = selectProfileSettings(db, error, revisionId);
  if (error) throw dataFailure(db, "Unable to get profile settings list (profile rev id: {})", revisionId);
  content.apps = selectProfileApps(db, error, revisionId);
  if (error) throw dataFailure(db, "Unable to get profile app info list (profile rev id: {})", revisionId);
  content.blockLists = selectProfileAppLists(db, error, revisionId);
  if (error) {
    throw dataFailure(db, "Unable to get profile blacklist app list info list (profile rev id: {})", revisionId);
  }
  return content;
}

/// A setting that has no row keeps the host's default.
LocalRef newVantrelSettings(JNIEnv* env, const std::vector<ProfileSettingRecord>& rows,
                            const ProfileSettingsVantrelBinding& binding) {
  LocalRef settings = newObject(env, binding.settings).orFail("Unable to establish profile settings vantrel");
  for (const ProfileSettingRecord& row : rows) {
    if (row.tp != VantrelSetting::Group) continue;
    const bool on = row.val == settingOn;
    if (row.stid == VantrelSetting::Activated) callVoid(env, settings.get(), binding.setActivated, {on});
    if (row.stid == VantrelSetting::ProxyEnabled) callVoid(env, settings.get(), binding.setProxyEnabled, {on});
  }
  return settings;
}

}  // namespace

QVX_NATIVE(jobject, getAllProfileJSList)(JNIEnv* env, jobject) {
  return answerObject(env, [&](const Call& call) {
    Connection db = openData(Access::ReadOnly);
    bool error = false;
    const auto profiles = selectAllProfiles(db, error);
    if (error) throw dataFailure(db, "Fail to get all profiles");

    const auto arrayList = prepare(call, prepareArrayList, "Unable to prepare array list");
    const auto binding = prepare(call, prepareProfileJS, "Fail to get classes and member for profile js");
    JavaList list(env, arrayList, "Fail to establish list");
    for (const ProfileRecord& profile : profiles) {
      const auto [revision, file, deviceCount] = readSummary(db, profile.id);
      const ProfileJSSource source{profile.id, profile.nm, profile.stat, profile.cod,
                                   file.fid,   file.frid,  deviceCount,  profile.ut};
      list.add(establishProfileJS(call, source, binding), "Fail to establish profilejs",
               "Fail to add profilejs to list");
    }
    return list.take();
  });
}

QVX_NATIVE(jobject, getProfileById)(JNIEnv* env, jobject, jint id) {
  return answerObject(env, [&](const Call& call) {
    checkProfileId(id);
    Connection db = openData(Access::ReadOnly);
    const ProfileRecord profile = requireProfile(db, id);
    db.close();

    const auto binding = prepare(call, prepareProfile, "Unable to get classes and members for profile (id: {})", id);
    return establishProfile(call, profile, binding).orFail("Unable to establish profile (id: {})", id);
  });
}

QVX_NATIVE(jobject, getLatestProfileRevision)(JNIEnv* env, jobject, jint profileId) {
  return answerObject(env, [&](const Call& call) {
    checkProfileId(profileId);
    Connection db = openData(Access::ReadOnly);
    const ProfileRevisionRecord revision = findLatestProfileRevision(db, profileId);
    if (revision.id == 0) throw Failure("Latest profile revision not found (id: {})", profileId);
    db.close();

    const auto binding = prepare(call, prepareProfileRevision,
                                 "Unable to get classes and members for profile revision (profile id: {})", profileId);
    return establishProfileRevision(call, revision, binding)
        .orFail("Unable to establish profile revision (profile id: {})", profileId);
  });
}

QVX_NATIVE(jobject, getProfileDetail)(JNIEnv* env, jobject, jint id) {
  return answerObject(env, [&](const Call& call) {
    checkProfileId(id);
    const auto binding = prepare(call, prepareProfileDetail, "Unable to prepare profile detail");
    const auto settingsBinding =
        prepare(call, prepareProfileSettingsVantrel, "Unable to prepare profile settings vantrel");
    const auto appBinding = prepare(call, prepareProfileAppInfo, "Unable to prepare profile app info");
    const auto blockListBinding = prepare(call, prepareProfileAppListInfo, "Unable to prepare profile app list info");
    const auto arrayList = prepare(call, prepareArrayList, "Unable to prepare array list");

    Connection db = openData(Access::ReadOnly);
    const ProfileRecord profile = requireProfile(db, id);
    const auto [revision, file, deviceCount] = readSummary(db, id);
    const RevisionContent content = readContent(db, revision.id);
    db.close();

    const LocalRef settings = newVantrelSettings(env, content.settings, settingsBinding);
    JavaList apps(env, arrayList, "Unable to establish profile app info list");
    for (const ProfileAppRecord& app : content.apps) {
      apps.add(establishProfileAppInfo(call, app, appBinding), "Unable to establish profile app info",
               "Fail to add profile app info to list");
    }
    JavaList blockLists(env, arrayList, "Unable to establish profile blacklist app list info list");
    for (const ProfileAppListRecord& list : content.blockLists) {
      blockLists.add(establishProfileAppListInfo(call, list, blockListBinding, arrayList),
                     "Unable to establish profile app list info", "Fail to add profile app list info to list");
    }

    LocalRef detail = newObject(env, binding.detail,
                                {profile.id, profile.nm, profile.stat, revision.ver, revision.id, file.fid, file.frid,
                                 file.nm, deviceCount, formatTimestamp(profile.ut)})
                          .orFail("Fail to establish profile detail (profile id: {})", id);
    callVoid(env, detail.get(), binding.setVantrelSettings, {settings.get()});
    callVoid(env, detail.get(), binding.setApps, {apps.get()});
    callVoid(env, detail.get(), binding.setBlAppLsts, {blockLists.get()});
    return detail;
  });
}

}  // namespace qvx
