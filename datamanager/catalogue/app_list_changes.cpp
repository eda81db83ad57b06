#include <set>

#include "common/json.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/unicode.h"
#include "datamanager/catalogue/lookups.h"
#include "datamanager/catalogue/model/app_list_models.h"
#include "datamanager/catalogue/saving.h"
#include "datamanager/catalogue/store/profile_app_list_store.h"
#include "datamanager/foundation/java_map.h"
#include "datamanager/foundation/native.h"
#include "datamanager/foundation/transaction.h"

namespace qvx {
namespace {

/// A device that blocked our own agent could no longer be managed.
constexpr std::string_view ownPackageName = "zq.ordanne.quarvex";

struct AppListRequest {
  SaveAction action = SaveAction::Create;
  int32_t id = 0;    ///< of the list to update
  std::string name;  ///< of a new list; an update never renames
  std::vector<AppListAppEntry> apps{};
};

/// The apps to store: each trimmed package name once, with the app name of its first mention, and never our own.
std::vector<AppListAppEntry> parseApps(std::string_view text) {
  const JsonDocument json = parseJson(text, "Unable to parse app list apps");
  if (!json.IsArray()) throw Failure("Invalid data of app list apps");
  if (json.Empty()) throw Failure("Invalid parameters for saving app list");

  std::vector<AppListAppEntry> apps;
  std::set<std::string> taken;
  for (const JsonValue& element : json.GetArray()) {
    std::string packageName = textMember(element, "pkg").value_or("");
    const std::optional<std::string> appName = textMember(element, "name");
    if (packageName.empty() || !appName) throw Failure("Invalid data of app list app");

    packageName = withModifiedNul(packageName);
    trimInPlace(packageName);
    if (packageName != ownPackageName && taken.insert(packageName).second) {
      apps.push_back({packageName, withModifiedNul(*appName)});
    }
  }
  return apps;
}

AppListRequest readRequest(const JavaMap& map) {
  const std::string action = map.text("action");
  const std::string id = map.text("appListId");
  const std::optional<std::string> name = map.find("appListName");
  const std::string type = map.text("type");
  const std::string apps = map.text("apps");
  if (!name || anyEmpty(action, id, type, apps)) throw invalidRequestParameters();

  AppListRequest request{.name = *name};
  request.action = parseSaveAction(action, "Unable to parse app list action (value: {}, error: {})");
  if (parseOrRefuse(parseInt32, type, "Unable to parse app list type (value: {}, error: {})") != blockListType) {
    throw invalidRequestParameters();
  }
  request.id = parseOrRefuse(parseInt32, id, "Unable to parse app list id (value: {}, error: {})");
  if (request.action == SaveAction::Create && request.name.empty()) throw invalidRequestParameters();
  if (request.action == SaveAction::Update && request.id < 1) {
    throw Failure(Code::InvalidRequest, "Invalid parameters for saving app list");
  }
  request.apps = parseOrRefuse(parseApps, apps, "Unable to parse app list apps data (value: {}, error: {})");
  return request;
}

void checkNameIsFree(Connection& db, const std::string& name) {
  bool error = false;
  const AppListRecord namesake = selectAppListByNameAndType(db, error, name, blockListType);
  if (error) throw dataFailure(db, "Unable to get app list (name: {}, type: {})", name, blockListType);
  if (namesake.id != 0) {
    throw Failure(Code::AppListNameTaken, "App list name existed (name: {}, type: {}): ", name, blockListType);
  }
}

AppListRecord requireListToUpdate(Connection& db, int32_t id) {
  AppListRecord list = findAppList(db, id, blockListType);
  if (list.id == 0) throw Failure(Code::AppListNotFound, "App list not found (id: {}, type: {}): ", id, blockListType);
  return list;
}

void addApps(Connection& db, int32_t listId, const std::vector<AppListAppEntry>& apps) {
  for (const auto& [packageName, appName] : apps) {
    const int32_t packageId = findOrInsertPackage(db, packageName);
    bool error = false;
    insertAppListApp(db, error, {listId, packageId, appName});
    if (error) {
      throw dataFailure(db, "Unable to insert app list app (app list id: {}, package id: {}, app name: {})", listId,
                        packageId, appName);
    }
  }
}

AppListRecord createList(Connection& db, const AppListRequest& request) {
  AppListRecord list{.nm = request.name, .tp = blockListType};
  bool error = false;
  insertAppList(db, error, list);
  if (error) throw dataFailure(db, "Unable to insert app list");
  if (list.id == 0) throw Failure("Unable to insert app list (name: {}, type: {})", list.nm, list.tp);
  addApps(db, list.id, request.apps);
  return list;
}

/// Answers the list with the update time from before the change.
AppListRecord replaceApps(Connection& db, const AppListRequest& request) {
  AppListRecord list = requireListToUpdate(db, request.id);  // again, now that it can no longer be deleted
  bool error = false;
  deleteAppListApps(db, error, list.id);
  if (error) throw Failure("Unable to delete app list apps (id: {})", list.id);
  addApps(db, list.id, request.apps);
  touchAppList(db, error, list.id);
  if (error) throw dataFailure(db, "Unable to update app list update time (app list id: {})", list.id);
  return list;
}

void checkNoProfileLinksList(Connection& db, int32_t id) {
  bool error = false;
  const int32_t links = countProfileLinksOfAppList(db, error, id);
  if (error) throw dataFailure(db, "Unable to get app list linked to profile count (id: {})", id);
  if (links > 0) {
    throw Failure(Code::AppListLinkedToProfile, "Unable to delete app list for being linked to profile (id: {})", id);
  }
}

}  // namespace

QVX_NATIVE(jobject, saveAppList)(JNIEnv* env, jobject, jobject data) {
  return answerResult(env, [&](const Call& call, Result& result) {
    const auto setters = result.create(call, prepareAppListSavingResult, "Unable to prepare app list saving result",
                                       "Unable to establish app list saving result");
    const auto mapBinding = prepare(call, prepareMap, "Unable to prepare map");
    const auto binding = prepare(call, prepareAppList, "Fail to prepare app list");
    if (!data) throw Failure(Code::InvalidRequest, "Data parameter is null");
    const AppListRequest request = readRequest(JavaMap(env, data, mapBinding));
    const bool isNew = request.action == SaveAction::Create;

    Connection db = openData(Access::ReadWrite);
    if (isNew) {
      checkNameIsFree(db, request.name);
    } else {
      requireListToUpdate(db, request.id);
    }

    AppListRecord list;
    LocalRef answer;
    inTransaction(call.log, db, [&] {
      list = isNew ? createList(db, request) : replaceApps(db, request);
      answer = establishAppList(call, list, binding).orFail("Unable to establish app list (app list id: {})", list.id);
    });
    db.close();

    writeLog(call.log, "Save app list successfully (name: {})", list.nm);
    result.succeed(setters.setAppList, answer.get());
  });
}

QVX_NATIVE(jint, deleteAppList)(JNIEnv* env, jobject, jint id, jint type) {
  return answerCode(env, [&](const Call& call) {
    if (id < 1 || type < 1) throw invalidRequestParameters();

    Connection db = openData(Access::ReadWrite);
    requireAppList(db, id, type);
    checkNoProfileLinksList(db, id);

    inTransaction(call.log, db, [&] {
      checkNoProfileLinksList(db, id);
      bool error = false;
      const int32_t apps = countAppListApps(db, error, id);
      if (error) throw dataFailure(db, "Unable to get app list apps count (app list id: {})", id);
      if (apps > 0) deleteAppListApps(db, error, id);
      if (error) throw dataFailure(db, "Unable to delete app list apps (app list id: {})", id);
      deleteAppListById(db, error, id);
      if (error) throw dataFailure(db, "Unable to delete app list (id: {})", id);
    });

    writeLog(call.log, "App list deleted successfully (id: {}, type: {})", id, type);
    return Code::Ok;
  });
}

}  // namespace qvx
