#include "datamanager/catalogue/lookups.h"
#include "datamanager/catalogue/model/app_list_models.h"
#include "datamanager/catalogue/model/profile_models.h"
#include "datamanager/catalogue/store/profile_app_list_store.h"
#include "datamanager/foundation/java_list.h"
#include "datamanager/foundation/native.h"

namespace qvx {
namespace {

bool latestRevisionLinks(Connection& db, int32_t profileId, int32_t appListId) {
  const ProfileRevisionRecord latest = findLatestProfileRevision(db, profileId);
  if (latest.id == 0) throw Failure("Latest profile revision not found (profile id: {})", profileId);

  bool error = false;
  const int32_t links = countProfileAppListLink(db, error, latest.id, appListId);
  if (error) {
    throw dataFailure(db, "Unable to get profile linked to app list count (profile revision id: {})", latest.id);
  }
  return links > 0;
}

}  // namespace

QVX_NATIVE(jobject, getAppList)(JNIEnv* env, jobject, jint type) {
  return answerObject(env, [&](const Call& call) {
    if (type != blockListType) throw Failure("Invalid app list type ({})", type);
    const auto arrayList = prepare(call, prepareArrayList, "Unable to prepare array list");
    const auto binding = prepare(call, prepareAppList, "Unable to prepare app list");
    JavaList list(env, arrayList, "Fail to establish the list of app list");

    Connection db = openData(Access::ReadOnly);
    bool error = false;
    const auto appLists = selectAppListsByType(db, error, type);
    if (error) throw dataFailure(db, "Unable to get all app list (type: {})", type);
    db.close();

    for (const AppListRecord& appList : appLists) {
      list.add(establishAppList(call, appList, binding), "Unable to establish app list",
               "Fail to add app list to list");
    }
    return list.take();
  });
}

QVX_NATIVE(jobject, getAppListDetail)(JNIEnv* env, jobject, jint id, jint type) {
  return answerObject(env, [&](const Call& call) {
    if (id < 1 || type != blockListType) throw invalidRequestParameters();
    const auto binding = prepare(call, prepareAppListDetail, "Unable to prepare app list detail");
    const auto arrayList = prepare(call, prepareArrayList, "Unable to prepare array list");

    Connection db = openData(Access::ReadOnly);
    bool error = false;
    const AppListDetailSource source{requireAppList(db, id, type), selectAppListApps(db, error, id)};
    if (error) throw dataFailure(db, "Unable to get app list app info list (app list id: {})", id);
    db.close();

    return establishAppListDetail(call, source, binding, arrayList).orFail("Unable to establish app list detail");
  });
}

QVX_NATIVE(jobject, getProfileListLatestReversionLinkedToAppList)(JNIEnv* env, jobject, jint appListId) {
  return answerObject(env, [&](const Call& call) {
    if (appListId < 1) throw invalidRequestParameters();
    const auto arrayList = prepare(call, prepareArrayList, "Unable to prepare array list");
    const auto binding = prepare(call, prepareProfile, "Unable to prepare profile");
    JavaList list(env, arrayList, "Fail to establish the list of profile");

    Connection db = openData(Access::ReadOnly);
    bool error = false;
    const auto profileIds = selectProfileIdsLinkedToAppList(db, error, appListId);
    if (error) {
      throw dataFailure(db, "Unable to get profile id list that linked to app list (app list id: {})", appListId);
    }

    for (const int32_t profileId : profileIds) {
      if (!latestRevisionLinks(db, profileId, appListId)) continue;
      const ProfileRecord profile = selectProfileById(db, error, profileId);
      if (error) throw dataFailure(db, "Unable to get profile (profile id: {})", profileId);
      if (profile.id == 0) throw Failure("Profile not found (profile id: {})", profileId);
      list.add(establishProfile(call, profile, binding), "Unable to establish profile", "Fail to add profile to list");
    }
    return list.take();
  });
}

}  // namespace qvx
