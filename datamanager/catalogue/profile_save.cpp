// A save never edits a profile's content. It writes a new revision with all of it, in one transaction.

#include <set>

#include "common/json.h"
#include "common/numbers.h"
#include "common/profile_code.h"
#include "common/text.h"
#include "datamanager/catalogue/lookups.h"
#include "datamanager/catalogue/model/profile_models.h"
#include "datamanager/catalogue/saving.h"
#include "datamanager/catalogue/store/profile_app_list_store.h"
#include "datamanager/catalogue/store/profile_app_store.h"
#include "datamanager/catalogue/store/profile_file_store.h"
#include "datamanager/catalogue/store/profile_setting_store.h"
#include "datamanager/foundation/java_map.h"
#include "datamanager/foundation/native.h"
#include "datamanager/foundation/transaction.h"

namespace qvx {
namespace {

struct RequestedApp {
  int32_t pkgId = 0;
  int32_t revId = 0;
  bool pmsgtd = false;
};

struct ProfileRequest {
  SaveAction action = SaveAction::Create;
  std::string name;            ///< of a new profile; an update never renames
  int32_t profileId = 0;       ///< of the profile to update
  int32_t fileId = 0;          ///< none when below 1
  int32_t fileRevisionId = 0;  ///< likewise
  std::vector<RequestedApp> apps;
  std::vector<int32_t> blockListIds;  ///< each once, in the order of its first mention
  std::string vantrelActivated;
  std::string vantrelProxyEnabled;
};

std::vector<RequestedApp> parseApps(std::string_view text) {
  const JsonDocument json = parseJson(text, "Unable to parse apps");
  if (!json.IsArray()) throw Failure("Invalid data of apps");

  std::vector<RequestedApp> apps;
  for (const JsonValue& element : json.GetArray()) {
    const int32_t pkgId = int32Member(element, "pkgId").value_or(0);
    const int32_t revId = int32Member(element, "revId").value_or(0);
    const std::optional<bool> pmsgtd = boolMember(element, "pmsgtd");
    if (pkgId < 1 || revId < 1 || !pmsgtd) throw Failure("Invalid data of app");
    apps.push_back({pkgId, revId, *pmsgtd});
  }
  return apps;
}

std::vector<int32_t> parseBlockListIds(std::string_view text) {
  const JsonDocument json = parseJson(text, "Unable to parse blapplsts");
  if (!json.IsArray()) throw Failure("Invalid data of blapplsts");

  std::vector<int32_t> ids;
  std::set<int32_t> taken;
  for (const JsonValue& element : json.GetArray()) {
    const int32_t id = int32Member(element, "id").value_or(0);
    if (id < 1) throw Failure("Invalid data of blapplst");
    if (taken.insert(id).second) ids.push_back(id);
  }
  return ids;
}

bool isSwitch(std::string_view setting) {
  return setting == settingOn || setting == settingOff;
}

ProfileRequest readRequest(const JavaMap& map) {
  ProfileRequest request;
  const std::string action = map.text("action");
  request.name = map.text("profileName");
  const std::string profileId = map.text("profileId");
  const std::string fileId = map.text("ryxFileId");
  const std::string fileRevisionId = map.text("ryxFileRevisionId");
  const std::string apps = map.text("apps");
  const std::string blockLists = map.text("blAppLsts");
  request.vantrelActivated = map.text("settingVantrelActivated");
  request.vantrelProxyEnabled = map.text("settingVantrelProxyEnabled");
  if (anyEmpty(action, profileId, fileId, fileRevisionId, apps, blockLists, request.vantrelActivated,
               request.vantrelProxyEnabled)) {
    throw invalidRequestParameters();
  }

  request.action = parseSaveAction(action, "Unable to parse profile action (value: {}, error: {})");
  if (!isSwitch(request.vantrelActivated) || !isSwitch(request.vantrelProxyEnabled)) throw invalidRequestParameters();
  request.profileId = parseOrRefuse(parseInt32, profileId, "Unable to parse profile id (value: {}, error: {})");
  request.fileId = parseOrRefuse(parseInt32, fileId, "Unable to parse ryx file id (value: {}, error: {})");
  request.fileRevisionId =
      parseOrRefuse(parseInt32, fileRevisionId, "Unable to parse ryx file revision id (value: {}, error: {})");

  if (request.action == SaveAction::Create && request.name.empty()) throw invalidRequestParameters();
  const bool lacksProfile = request.action == SaveAction::Update && request.profileId < 1;
  const bool lacksFileRevision = request.fileId > 0 && request.fileRevisionId < 1;
  if (lacksProfile || lacksFileRevision) throw Failure(Code::InvalidRequest, "Invalid parameters for updating profile");

  request.apps = parseOrRefuse(parseApps, apps, "Unable to parse apps data (value: {}, error: {})");
  request.blockListIds =
      parseOrRefuse(parseBlockListIds, blockLists, "Unable to parse blapplsts data (value: {}, error: {})");
  return request;
}

void checkNameIsFree(Connection& db, const std::string& name) {
  bool error = false;
  const ProfileRecord namesake = selectProfileByName(db, error, name);
  if (error) throw dataFailure(db, "Unable to get profile (name: {})", name);
  if (namesake.id > 0) throw Failure(Code::ProfileNameTaken, "Profile name existed (name: {})", name);
}

/// Only that they exist: the revision need not belong to the file.
void checkFileReferences(Connection& db, const ProfileRequest& request) {
  if (request.fileId > 0) requireFile(db, request.fileId);
  if (request.fileRevisionId > 0) requireFileRevision(db, request.fileRevisionId);
}

std::string drawEnrollmentCode(const Log& log, Connection& db) {
  constexpr int maxDraws = 10;
  for (int draw = 0; draw < maxDraws; ++draw) {
    std::string code = generateProfileCode();
    bool error = false;
    const ProfileRecord holder = selectProfileByCode(db, error, code);
    if (error) writeLog(log, "Unable to get profile by code: {}", db.message());
    if (!error && holder.id == 0) return code;
  }
  throw Failure("Unable to generate enroll code for new profile");
}

ProfileRecord createProfile(const Log& log, Connection& db, const std::string& name) {
  ProfileRecord profile{.nm = name, .stat = savedProfileStatus, .cod = drawEnrollmentCode(log, db)};
  bool error = false;
  insertProfile(db, error, profile);
  if (error) throw dataFailure(db, "Unable to insert profile");
  if (profile.id == 0) throw Failure("Unable to insert profile (name: {})", name);
  return profile;
}

std::string nextProfileRevisionNumber(Connection& db, int32_t profileId) {
  const ProfileRevisionRecord latest = findLatestProfileRevision(db, profileId);
  if (latest.id == 0) throw Failure("Unable to get latest profile revision (profile id: {})", profileId);
  return nextRevisionNumber(latest.ver, "Unable to parse latest profile version (version: {}, error: {})",
                            "Invalid profile revision version (revision version: {})");
}

void linkFile(Connection& db, int32_t revisionId, int32_t fileRevisionId) {
  requireFileRevision(db, fileRevisionId);  // again, now that it can no longer be deleted
  ProfileFileLink link{revisionId, fileRevisionId};
  bool error = false;
  insertProfileFile(db, error, link);
  if (error) throw dataFailure(db, "Unable to insert profile files");
}

void linkApp(Connection& db, int32_t revisionId, const RequestedApp& app) {
  bool error = false;
  const ApkRevisionRecord apk = selectApkRevisionById(db, error, app.revId);
  if (error) throw dataFailure(db, "Unable to get apk revision (id: {})", app.revId);
  if (apk.pkgid != app.pkgId) {
    throw Failure("Apk package id is invalid (apk revision id: {}, valid package id: {}, invalid package id: {})",
                  app.revId, apk.pkgid, app.pkgId);
  }
  insertProfileApp(db, error, {revisionId, app.revId, app.pmsgtd});
  if (error) throw dataFailure(db, "Unable to insert profile apps");
}

void linkBlockList(Connection& db, int32_t revisionId, int32_t listId) {
  requireAppList(db, listId, blockListType, Code::Failed);
  bool error = false;
  insertProfileAppList(db, error, {revisionId, listId});
  if (error) throw dataFailure(db, "Unable to insert profile app list");
}

void writeVantrelSetting(Connection& db, int32_t revisionId, int32_t settingId, const std::string& value) {
  bool error = false;
  insertProfileSetting(db, error, {revisionId, VantrelSetting::Group, settingId, value});
  if (error) throw dataFailure(db, "Unable to insert profile settings");
}

void writeRevision(Connection& db, int32_t profileId, const std::string& number, const ProfileRequest& request) {
  ProfileRevisionRecord revision{.pfid = profileId, .ver = number};
  bool error = false;
  insertProfileRevision(db, error, revision);
  if (error) throw dataFailure(db, "Unable to insert profile revision");
  if (revision.id == 0) throw Failure("Unable to insert profile revision (profile id: {})", profileId);

  if (request.fileRevisionId > 0) linkFile(db, revision.id, request.fileRevisionId);
  for (const RequestedApp& app : request.apps) linkApp(db, revision.id, app);
  for (const int32_t listId : request.blockListIds) linkBlockList(db, revision.id, listId);
  writeVantrelSetting(db, revision.id, VantrelSetting::Activated, request.vantrelActivated);
  writeVantrelSetting(db, revision.id, VantrelSetting::ProxyEnabled, request.vantrelProxyEnabled);
}

void markSaved(Connection& db, ProfileRecord& profile) {
  profile.stat = savedProfileStatus;
  bool error = false;
  updateProfileStatus(db, error, profile);
  if (error) throw Failure("Unable to update profile status (profile id: {})", profile.id);
}

}  // namespace

QVX_NATIVE(jobject, updateProfileV2)(JNIEnv* env, jobject, jobject data) {
  return answerResult(env, [&](const Call& call, Result& result) {
    const auto setters = result.create(call, prepareProfileUpdateResult, "Unable to prepare profile update result",
                                       "Unable to establish profile update result");
    const auto mapBinding = prepare(call, prepareMap, "Unable to prepare map");
    const auto binding = prepare(call, prepareProfile, "Fail to prepare profile");
    if (!data) throw Failure(Code::InvalidRequest, "Data parameter is null");
    const ProfileRequest request = readRequest(JavaMap(env, data, mapBinding));
    const bool isNew = request.action == SaveAction::Create;

    Connection db = openData(Access::ReadWrite);
    if (isNew) checkNameIsFree(db, request.name);
    ProfileRecord profile = isNew ? ProfileRecord{} : requireProfile(db, request.profileId);
    checkFileReferences(db, request);

    LocalRef answer;
    inTransaction(call.log, db, [&] {
      if (isNew) {
        profile = createProfile(call.log, db, request.name);
        writeRevision(db, profile.id, firstRevisionNumber, request);
      } else {
        writeRevision(db, profile.id, nextProfileRevisionNumber(db, profile.id), request);
        markSaved(db, profile);
      }
      // Before the commit, so that no save stands of which the host is not told.
      answer =
          establishProfile(call, profile, binding).orFail("Unable to establish profile (profile id: {})", profile.id);
    });
    db.close();

    writeLog(call.log, "Save profile successfully (name: {})", profile.nm);
    result.succeed(setters.setProfile, answer.get());
  });
}

}  // namespace qvx
